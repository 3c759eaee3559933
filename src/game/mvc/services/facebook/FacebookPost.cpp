#include "game/mvc/services/facebook/FacebookPost.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "data/xml/XmlNumber.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace game {

namespace {
std::map<std::string, FacebookPost::Template>& store() {
    static std::map<std::string, FacebookPost::Template> s;
    return s;
}
} // namespace

void FacebookPost::parse() {
    if (!store().empty() || !cfg::ConfigLoader::facebookTexts) return;
    using data::XmlNumber;
    for (pugi::xml_node action : XmlNumber::root(*cfg::ConfigLoader::facebookTexts).children("action")) {
        Template t;
        t.type = XmlNumber::text(action.attribute("type"));
        t.message = XmlNumber::text(action.attribute("message"));
        t.picture = XmlNumber::text(action.attribute("picture"));
        t.name = XmlNumber::text(action.attribute("name"));
        t.caption = XmlNumber::text(action.attribute("caption"));
        store()[t.type] = t;
    }
    platform::Log::info("fb texts should be parsed");
}

const std::map<std::string, FacebookPost::Template>& FacebookPost::templates() { return store(); }

void FacebookPost::reset() { store().clear(); }

namespace {
const platform::ResetRegistry::Entry registered("FacebookPost", platform::ResetRegistry::GAME, [] {
    FacebookPost::reset();
});
} // namespace

} // namespace game
