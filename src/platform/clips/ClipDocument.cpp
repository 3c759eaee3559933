/*
 * Turns clip XML into timelines of keyframes and works out what a timeline shows on a given frame.
 * ClipDocument::load reads a file into memory and hands it to parse, which runs a Parser once. The
 * Parser descends from <clips> through <class> and <frame> to the children and shape parts, and
 * the first problem it meets is thrown as a ClipDocumentError, so a partly read document is not
 * returned. Frame numbers are laid out during parsing by adding up durations. Later, frameChildren
 * picks the keyframe for a frame and blends its placements toward the next keyframe, pairing
 * children by the key the parser gave them.
 */
#include "platform/clips/ClipDocument.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

namespace platform {

// The base class is built first, so the message still reads file before it is moved into _file. A
// line of 0 means the line is unknown and is left out of the message.
ClipDocumentError::ClipDocumentError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
      _file(std::move(file)), _line(line) {}

namespace {

// Recursive descent over the pugixml tree. Each element is checked against a list of allowed
// attributes, so a misspelt attribute is an error and does not silently fall back to a default.
class Parser final {
public:
    Parser(std::string_view xml, const std::string& file) : _xml(xml), _file(file) {}

    std::vector<ClipClassDef> run() {
        pugi::xml_document doc;
        // Naming UTF-8 outright means no encoding is guessed or converted, so the byte offsets
        // pugixml reports can be used as positions in _xml by lineOf.
        pugi::xml_parse_result res = doc.load_buffer(_xml.data(), _xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!res) throw ClipDocumentError(_file, lineOf(res.offset), std::string("malformed XML: ") + res.description());
        pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "clips")
            fail(root, "the root element must be <clips>, found <" + std::string(root.name()) + ">");
        allowAttributes(root, {});
        std::vector<ClipClassDef> classes;
        // Catches a name repeated inside this document; ClipLibrary::addDocument checks names
        // against the other documents.
        std::set<std::string> names;
        for (pugi::xml_node n : root.children()) {
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) != "class") fail(n, "unexpected element (expected <class>)");
            ClipClassDef c = parseClass(n);
            if (!names.insert(c.name).second) fail(n, "class \"" + c.name + "\" is defined twice");
            classes.push_back(std::move(c));
        }
        return classes;
    }

private:
    int lineOf(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        size_t end = std::min(static_cast<size_t>(offset), _xml.size());
        return 1 + static_cast<int>(std::count(_xml.begin(), _xml.begin() + static_cast<ptrdiff_t>(end), '\n'));
    }
    int lineOf(const pugi::xml_node& n) const { return lineOf(n.offset_debug()); }

    // Does not return, so callers can use it as the last branch of a chain without giving the
    // remaining path a value.
    [[noreturn]] void fail(const pugi::xml_node& n, const std::string& what) const {
        throw ClipDocumentError(_file, lineOf(n), "<" + std::string(n.name()) + ">: " + what);
    }

    void allowAttributes(const pugi::xml_node& n, std::initializer_list<std::string_view> allowed) const {
        for (pugi::xml_attribute a : n.attributes()) {
            if (std::find(allowed.begin(), allowed.end(), std::string_view(a.name())) == allowed.end())
                fail(n, "unknown attribute \"" + std::string(a.name()) + "\"");
        }
    }

    // An attribute that is present but empty counts as missing, so callers can rely on a non-empty
    // result.
    std::string required(const pugi::xml_node& n, const char* attr) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a || std::string_view(a.value()).empty()) fail(n, std::string("missing attribute \"") + attr + "\"");
        return a.value();
    }

    // The fallback is used only when the attribute is absent; a value that cannot be read is an
    // error.
    double number(const pugi::xml_node& n, const char* attr, double fallback) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a) return fallback;
        const char* s = a.value();
        char* end = nullptr;
        double v = std::strtod(s, &end);
        while (end && *end == ' ') ++end;
        // strtod also accepts "inf" and "nan", which isfinite turns away. Checking for the end of
        // the string refuses values with a unit, such as "12px".
        if (end == s || *end != '\0' || !std::isfinite(v))
            fail(n, std::string("attribute \"") + attr + "\" is not a number: \"" + s + "\"");
        return v;
    }

    int integer(const pugi::xml_node& n, const char* attr, int fallback, int minimum) const {
        double v = number(n, attr, fallback);
        // The range is checked while the value is still a double, because converting one that does
        // not fit in an int is undefined. The fallback passes through the same checks.
        if (v != std::floor(v) || v < minimum || v > 1e6)
            fail(n, std::string("attribute \"") + attr + "\" must be a whole number of at least " +
                        std::to_string(minimum));
        return static_cast<int>(v);
    }

    bool boolean(const pugi::xml_node& n, const char* attr, bool fallback) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a) return fallback;
        std::string_view v = a.value();
        if (v == "true" || v == "1") return true;
        if (v == "false" || v == "0") return false;
        fail(n, std::string("attribute \"") + attr + "\" must be true or false");
    }

    uint32_t color(const pugi::xml_node& n, const char* attr, uint32_t fallback) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a) return fallback;
        std::string v = a.value();
        std::string hex;
        if (v.size() > 1 && v[0] == '#') hex = v.substr(1);
        else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) hex = v.substr(2);
        bool ok = (hex.size() == 6 || hex.size() == 3) &&
                  std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) fail(n, std::string("attribute \"") + attr + "\" is not a colour (#RRGGBB): \"" + v + "\"");
        // The short form doubles each digit: "#F80" becomes "FF8800", which reads as 0xFF8800.
        if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        return static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    }

    // Lays the keyframes end to end. With durations 5 and 3 the starts are 1 and 6, next finishes
    // at 9 and totalFrames is 8.
    ClipClassDef parseClass(const pugi::xml_node& n) {
        allowAttributes(n, {"name", "fps", "loop"});
        ClipClassDef c;
        c.name = required(n, "name");
        c.fps = number(n, "fps", 30);
        if (c.fps <= 0 || c.fps > 1000) fail(n, "attribute \"fps\" must be above 0");
        c.loop = boolean(n, "loop", true);
        c.file = _file;
        c.line = lineOf(n);
        int next = 1;
        for (pugi::xml_node f : n.children()) {
            if (f.type() != pugi::node_element) continue;
            if (std::string_view(f.name()) != "frame") fail(f, "unexpected element (expected <frame>)");
            ClipKeyframe k = parseFrame(f);
            // next - 1 is the number of frames placed so far. Comparing the duration with what is
            // left, before adding it, keeps next from going past the limit plus one, so the sum
            // cannot overflow.
            if (k.duration > ClipDocument::MAX_CLASS_FRAMES - (next - 1))
                fail(f, "class \"" + c.name + "\" runs longer than " + std::to_string(ClipDocument::MAX_CLASS_FRAMES) +
                            " frames");
            k.start = next;
            next += k.duration;
            if (!k.label.empty()) {
                if (c.labels.count(k.label)) fail(f, "label \"" + k.label + "\" is used twice in class \"" + c.name + "\"");
                // A label maps to the first frame of its keyframe. Since starts begin at 1,
                // labelFrame can use 0 to mean that the label does not exist.
                c.labels[k.label] = k.start;
            }
            c.keyframes.push_back(std::move(k));
        }
        // A parsed class therefore has at least one keyframe and, as durations are at least 1, a
        // totalFrames of at least 1; the clamp in frameChildren needs that.
        if (c.keyframes.empty()) fail(n, "class \"" + c.name + "\" has no <frame>");
        c.totalFrames = next - 1;
        return c;
    }

    // Reads one keyframe except for its start, which parseClass fills in once the duration is
    // known.
    ClipKeyframe parseFrame(const pugi::xml_node& n) {
        allowAttributes(n, {"label", "duration", "tween", "action"});
        ClipKeyframe k;
        k.line = lineOf(n);
        k.label = n.attribute("label").value();
        k.duration = integer(n, "duration", 1, 1);
        std::string_view tween = n.attribute("tween").as_string("none");
        if (tween == "none") k.tween = ClipEase::None;
        else if (tween == "linear") k.tween = ClipEase::Linear;
        else if (tween == "easeIn") k.tween = ClipEase::EaseIn;
        else if (tween == "easeOut") k.tween = ClipEase::EaseOut;
        else if (tween == "easeInOut") k.tween = ClipEase::EaseInOut;
        else fail(n, "attribute \"tween\" must be none, linear, easeIn, easeOut or easeInOut");
        std::string_view action = n.attribute("action").as_string("");
        if (action == "stop") k.stop = true;
        else if (!action.empty()) fail(n, "attribute \"action\" must be \"stop\"");

        std::set<std::string> names;
        std::map<std::string, int> unnamedCount;
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            ClipChildDef child = parseChild(c);
            if (!child.name.empty()) {
                if (!names.insert(child.name).second) fail(c, "two children of one frame are named \"" + child.name + "\"");
                child.key = child.name;
            } else {
                // Unnamed children are numbered per element kind and source, so two unnamed images
                // of "tree" get "#image:tree:0" and "#image:tree:1". The nth such child in one
                // keyframe then tweens to the nth in the next; changing their order changes which
                // ones are paired.
                std::string base = "#" + std::string(c.name()) + ":" + child.source;
                child.key = base + ":" + std::to_string(unnamedCount[base]++);
            }
            k.children.push_back(std::move(child));
        }
        // Masks are checked only after all children are read, so a child may name a mask that
        // comes later in the frame.
        for (const auto& child : k.children) {
            if (child.mask.empty()) continue;
            if (child.mask == child.name) fail(n, "child \"" + child.name + "\" cannot mask itself");
            if (!names.count(child.mask))
                fail(n, "mask \"" + child.mask + "\" is not a named child of this frame (line " +
                            std::to_string(child.line) + ")");
        }
        return k;
    }

    void parsePlacement(const pugi::xml_node& n, ClipPlacement& p) const {
        p.x = number(n, "x", 0);
        p.y = number(n, "y", 0);
        double scale = number(n, "scale", 1);
        // scale is the fallback for both axes, and an axis given by itself wins: scale="2"
        // scaleX="3" gives 3 and 2.
        p.scaleX = number(n, "scaleX", scale);
        p.scaleY = number(n, "scaleY", scale);
        p.rotation = number(n, "rotation", 0) * std::numbers::pi / 180.0;
        p.pivotX = number(n, "pivotX", 0);
        p.pivotY = number(n, "pivotY", 0);
        // Records that a pivot was written, not its value, so pivotX="0" still counts as a pivot.
        p.hasPivot = n.attribute("pivotX") || n.attribute("pivotY");
        p.alpha = number(n, "alpha", 1);
        if (p.alpha < 0 || p.alpha > 1) fail(n, "attribute \"alpha\" must be between 0 and 1");
        p.visible = boolean(n, "visible", true);
    }

// Attributes that any child kind may carry. They are read after the kind's own branch in
// parseChild and in parsePlacement, so a new common attribute must be added both here and there.
#define BRUM_PLACEMENT_ATTRS "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "pivotX", "pivotY", "alpha", \
                             "visible", "mask", "touchable"

    // The element name selects the kind, and each branch checks its attributes before reading
    // them. An unknown kind throws, so the shared fields below are read only for a known one.
    ClipChildDef parseChild(const pugi::xml_node& n) {
        ClipChildDef c;
        c.line = lineOf(n);
        std::string_view kind = n.name();
        if (kind == "image") {
            allowAttributes(n, {BRUM_PLACEMENT_ATTRS, "texture"});
            c.kind = ClipChildKind::Image;
            c.source = required(n, "texture");
        } else if (kind == "text") {
            allowAttributes(n, {BRUM_PLACEMENT_ATTRS, "font", "size", "color", "align", "valign", "wrap", "width",
                                "height"});
            c.kind = ClipChildKind::Text;
            c.text.font = required(n, "font");
            c.text.size = number(n, "size", 12);
            if (c.text.size <= 0) fail(n, "attribute \"size\" must be above 0");
            c.text.color = color(n, "color", 0xFFFFFF);
            c.text.align = n.attribute("align").as_string("left");
            if (c.text.align != "left" && c.text.align != "center" && c.text.align != "right")
                fail(n, "attribute \"align\" must be left, center or right");
            c.text.valign = n.attribute("valign").as_string("top");
            if (c.text.valign != "top" && c.text.valign != "center" && c.text.valign != "bottom")
                fail(n, "attribute \"valign\" must be top, center or bottom");
            c.text.wordWrap = boolean(n, "wrap", false);
            c.text.width = number(n, "width", 100);
            c.text.height = number(n, "height", 20);
            if (c.text.width < 0 || c.text.height < 0) fail(n, "text box width and height must not be negative");
            c.text.text = n.text().get();
            // Only the text itself is kept, so a nested element is refused and its content is not
            // dropped unnoticed.
            for (pugi::xml_node sub : n.children())
                if (sub.type() == pugi::node_element) fail(sub, "a <text> holds only its text");
        } else if (kind == "shape") {
            allowAttributes(n, {BRUM_PLACEMENT_ATTRS});
            c.kind = ClipChildKind::Shape;
            parseShape(n, c.shape);
        } else if (kind == "clip") {
            allowAttributes(n, {BRUM_PLACEMENT_ATTRS, "class", "frame", "playing"});
            c.kind = ClipChildKind::Clip;
            c.source = required(n, "class");
            c.startFrame = integer(n, "frame", 1, 1);
            c.playing = boolean(n, "playing", true);
        } else {
            fail(n, "unknown child kind (expected <image>, <text>, <shape> or <clip>)");
        }
        c.name = n.attribute("name").value();
        c.mask = n.attribute("mask").value();
        c.touchable = boolean(n, "touchable", true);
        parsePlacement(n, c.placement);
        return c;
    }
#undef BRUM_PLACEMENT_ATTRS

    // Each part becomes one GraphicsItem, added in document order.
    void parseShape(const pugi::xml_node& n, Graphics& g) const {
        bool any = false;
        for (pugi::xml_node p : n.children()) {
            if (p.type() != pugi::node_element) continue;
            std::string_view kind = p.name();
            GraphicsItem item;
            if (kind == "path") {
                allowAttributes(p, {"d", "fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha", "fillRule"});
                try {
                    item.path = VectorPath::fromSvg(required(p, "d"));
                } catch (const std::invalid_argument& e) {
                    fail(p, e.what());
                }
                std::string_view rule = p.attribute("fillRule").as_string("evenodd");
                if (rule == "nonzero") item.evenOdd = false;
                else if (rule != "evenodd") fail(p, "attribute \"fillRule\" must be evenodd or nonzero");
            } else if (kind == "rect") {
                allowAttributes(p, {"x", "y", "width", "height", "radius", "fill", "fillAlpha", "stroke", "strokeWidth",
                                    "strokeAlpha"});
                // The fallback of -1 makes a missing size fail the same test as a negative one,
                // while 0 is accepted.
                double w = number(p, "width", -1), h = number(p, "height", -1);
                if (w < 0 || h < 0) fail(p, "a <rect> needs a width and a height of at least 0");
                item.path.addRoundRect(number(p, "x", 0), number(p, "y", 0), w, h, number(p, "radius", 0));
            } else if (kind == "circle" || kind == "ellipse") {
                allowAttributes(p, {"cx", "cy", "r", "rx", "ry", "fill", "fillAlpha", "stroke", "strokeWidth",
                                    "strokeAlpha"});
                double r = number(p, "r", -1);
                // r serves as the fallback for both radii: r="5" gives 5 by 5, and r="5" ry="2"
                // gives 5 by 2. With rx alone, ry stays -1 and the part is refused.
                double rx = number(p, "rx", r), ry = number(p, "ry", r);
                if (rx < 0 || ry < 0) fail(p, "a <" + std::string(kind) + "> needs a radius of at least 0");
                item.path.addEllipse(number(p, "cx", 0), number(p, "cy", 0), rx, ry);
            } else {
                fail(p, "unknown shape part (expected <path>, <rect>, <circle> or <ellipse>)");
            }
            // Fill and stroke exist only when their colour attribute does, so fillAlpha or
            // strokeWidth without a colour has no effect.
            if (p.attribute("fill")) item.fill = FillStyle{color(p, "fill", 0), number(p, "fillAlpha", 1), std::nullopt};
            if (p.attribute("stroke"))
                item.stroke = LineStyle{number(p, "strokeWidth", 1), color(p, "stroke", 0), number(p, "strokeAlpha", 1)};
            if ((item.fill && (item.fill->alpha < 0 || item.fill->alpha > 1)) ||
                (item.stroke && (item.stroke->alpha < 0 || item.stroke->alpha > 1)))
                fail(p, "fill and stroke alpha must be between 0 and 1");
            g.drawItem(std::move(item));
            any = true;
        }
        if (!any) fail(n, "a <shape> needs at least one <path>, <rect>, <circle> or <ellipse>");
    }

    // A view, not a copy: lineOf counts newlines in it while the tree is walked, so the caller's
    // text must outlive the parser.
    std::string_view _xml;
    std::string _file;
};

// Maps linear progress from 0 to 1 onto eased progress. At t = 0.25, EaseIn gives 0.0625, EaseOut
// 0.4375 and EaseInOut 0.125; the two halves of EaseInOut meet at 0.5.
double ease(ClipEase e, double t) {
    switch (e) {
    case ClipEase::None: return 0;
    case ClipEase::Linear: return t;
    case ClipEase::EaseIn: return t * t;
    case ClipEase::EaseOut: return 1 - (1 - t) * (1 - t);
    case ClipEase::EaseInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace

int ClipClassDef::keyframeIndexAt(int frame) const {
    // The upper bound is raised to at least 1 because std::clamp needs its bounds in order, even
    // for a class without frames.
    frame = std::clamp(frame, 1, std::max(1, totalFrames));
    // Keyframes are in start order without gaps, so the first one that ends after frame covers it.
    // With starts 1 and 6 and durations 5 and 3, frame 6 fails 6 < 6, passes 6 < 9 and gives index
    // 1.
    for (size_t i = 0; i < keyframes.size(); ++i)
        if (frame < keyframes[i].start + keyframes[i].duration) return static_cast<int>(i);
    // Without keyframes this is -1, so a caller must check for an empty class before using the
    // result as an index, as frameChildren does.
    return static_cast<int>(keyframes.size()) - 1;
}

int ClipClassDef::labelFrame(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

// The returned entries point at the children stored in this class, so they are valid only as long
// as the class and its keyframes stay in place.
std::vector<ClipClassDef::FrameChild> ClipClassDef::frameChildren(int frame) const {
    std::vector<FrameChild> out;
    if (keyframes.empty()) return out;
    frame = std::clamp(frame, 1, totalFrames);
    const int index = keyframeIndexAt(frame);
    const ClipKeyframe& k = keyframes[static_cast<size_t>(index)];
    // The last keyframe has nothing to move toward, so its tween is ignored and its placements
    // hold; it does not blend back to the first keyframe.
    const ClipKeyframe* next = (k.tween != ClipEase::None && static_cast<size_t>(index) + 1 < keyframes.size())
                                   ? &keyframes[static_cast<size_t>(index) + 1]
                                   : nullptr;
    // Progress runs from 0 to just under 1: over a duration of 5 it is 0, 0.2, 0.4, 0.6 and 0.8,
    // and the full value arrives with the next keyframe's own first frame.
    const double t = next ? ease(k.tween, static_cast<double>(frame - k.start) / k.duration) : 0;
    out.reserve(k.children.size());
    for (const auto& child : k.children) {
        FrameChild fc{&child, child.placement};
        if (next && t > 0) {
            auto it = std::find_if(next->children.begin(), next->children.end(),
                                   [&](const ClipChildDef& c) { return c.key == child.key; });
            // A child with no partner in the next keyframe keeps its own placement until that
            // keyframe begins.
            if (it != next->children.end()) {
                const ClipPlacement& a = child.placement;
                const ClipPlacement& b = it->placement;
                ClipPlacement& p = fc.placement;
                p.x = lerp(a.x, b.x, t);
                p.y = lerp(a.y, b.y, t);
                p.scaleX = lerp(a.scaleX, b.scaleX, t);
                p.scaleY = lerp(a.scaleY, b.scaleY, t);
                // Angles are blended as plain numbers and not by the shortest way round, so a
                // tween from 0 to 720 degrees makes two full turns. visible and hasPivot are not
                // blended and stay as this keyframe set them.
                p.rotation = lerp(a.rotation, b.rotation, t);
                p.pivotX = lerp(a.pivotX, b.pivotX, t);
                p.pivotY = lerp(a.pivotY, b.pivotY, t);
                p.alpha = lerp(a.alpha, b.alpha, t);
            }
        }
        out.push_back(fc);
    }
    return out;
}

ClipDocument ClipDocument::parse(std::string_view xml, const std::string& fileName) {
    ClipDocument d;
    d._file = fileName;
    // run finishes before parse returns, so the view of xml is not kept, and the classes own their
    // strings.
    d._classes = Parser(xml, fileName).run();
    return d;
}

ClipDocument ClipDocument::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ClipDocumentError(path, 0, "cannot open clip document");
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

// Returns a pointer into the document's own list, valid only while that document exists, or null
// for an unknown name.
const ClipClassDef* ClipDocument::find(const std::string& className) const {
    for (const auto& c : _classes)
        if (c.name == className) return &c;
    return nullptr;
}

} // namespace platform
