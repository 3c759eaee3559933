/*
 * Turns the share-texts document into templates keyed by type and sends filled copies of them as
 * share links. The public post methods store their callback where they take one, then go through
 * post(), which fills the common placeholders, lets the caller's function add its own values and
 * hands the link to the platform. Helpers signal missing data by throwing, and post() turns that
 * into a logged failure that still runs the callback. The templates, callback, platform and levels
 * model are static state shared by all posts, so parse() must have succeeded before a post can be
 * sent.
 */
#include "game/mvc/services/facebook/FacebookPost.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "data/xml/XmlNumber.hpp"
#include "game/Game.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/services/facebook/FacebookUserInfo.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <stdexcept>

namespace game {

using platform::Log;

namespace {

// An empty optional means not parsed yet, while an empty map means a parsed document without
// actions; parse() relies on the difference to run only once.
std::optional<std::map<std::string, FacebookVO>>& store() {
    static std::optional<std::map<std::string, FacebookVO>> s;
    return s;
}

// The search resumes behind the inserted value, so a value containing the key is not expanded
// again. The key must not be empty, because an empty one matches everywhere and the loop would not
// end.
void replaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// GENDER goes first so that a player name containing that word stays as it is. Only "male" gives
// "his"; any other answer, an empty one included, gives "her".
std::string filled(std::string text) {
    replaceAll(text, "GENDER", FacebookUserInfo::getUserGender() == "male" ? "his" : "her");
    replaceAll(text, "PLAYERNAME", FacebookUserInfo::getName());
    return text;
}

std::shared_ptr<platform::SharePlatform> sharer() {
    if (!FacebookPost::platform) FacebookPost::platform = std::make_shared<platform::LocalSharePlatform>();
    return FacebookPost::platform;
}

const LevelsModel& levels() {
    if (!FacebookPost::levelsModel) throw std::runtime_error("no levels model");
    return *FacebookPost::levelsModel;
}

std::string battleAt(const vo::LevelVO& level) {
    const auto names = WorldCommonElemsData::getBackgroundNames();
    // The negative test has to come before the cast, which would turn -1 into a huge index. With 3
    // names, locations 0 to 2 pass and 3 throws, which fails the post.
    if (level.location < 0 || std::size_t(level.location) >= names.size()) throw std::runtime_error("no battle name");
    return names[std::size_t(level.location)];
}

void runCallback() {
    // Taken out and cleared before it runs, so a callback that starts another post keeps the
    // callback stored for that one.
    auto call = std::move(FacebookPost::callback);
    FacebookPost::callback = nullptr;
    if (call) call();
}

} // namespace

void FacebookPost::parse() {
    if (store() || !cfg::ConfigLoader::facebookTexts) return;
    using data::XmlNumber;
    std::map<std::string, FacebookVO> map;
    for (pugi::xml_node action : XmlNumber::root(*cfg::ConfigLoader::facebookTexts).children("action")) {
        FacebookVO t;
        t.type = XmlNumber::text(action.attribute("type"));
        t.message = XmlNumber::text(action.attribute("message"));
        t.picture = XmlNumber::text(action.attribute("picture"));
        t.name = XmlNumber::text(action.attribute("name"));
        t.caption = XmlNumber::text(action.attribute("caption"));
        map[t.type] = t;
    }
    // Stored only when the whole map is built; a throw on the way leaves the store empty and a
    // later parse() can try again.
    store() = std::move(map);
    Log::info("fb texts should be parsed");
}

// The reference points into the store and is invalid after reset(); before parsing it refers to a
// shared empty map.
const std::map<std::string, FacebookVO>& FacebookPost::templates() {
    static const std::map<std::string, FacebookVO> none;
    return store() ? *store() : none;
}

// Reads all rows, so the last matching one of a known type wins: a level with a part row of group
// "guns" followed by a paintjob row gives "Paintjob". A row without a level attribute counts as
// level -1.
std::string FacebookPost::unlockedAt(int level) {
    std::string unlocked;
    if (const auto& doc = cfg::ConfigLoader::unlocks) {
        using data::XmlNumber;
        for (pugi::xml_node row : XmlNumber::root(*doc).children("unlock")) {
            if (row.attribute("level").as_int(-1) != level) continue;
            const std::string type = XmlNumber::text(row.attribute("type"));
            if (type == "part") unlocked = XmlNumber::text(row.attribute("group"));
            else if (type == "paintjob") unlocked = "Paintjob";
            else if (type == "tank") unlocked = XmlNumber::text(row.attribute("name"));
        }
    }
    return unlocked;
}

void FacebookPost::post(const std::string& type, const std::function<void(FacebookVO&, std::string&)>& fill,
                        bool hideAtOnceOnError) {
    Game& game = Game::instance();
    game.displayLoader();
    try {
        if (!store()) throw std::runtime_error("no templates");
        const auto found = store()->find(type);
        if (found == store()->end()) throw std::runtime_error("no template");
        // A copy, because filling the stored template would leave this player's values in later
        // posts.
        FacebookVO vo = found->second;
        std::string picturePath = vo.picture;
        vo.name = filled(vo.name);
        vo.message = filled(vo.message);
        // Runs inside the try, so a throw here fails the post, and before the link is built, so
        // its changes to the texts and the picture path reach the link.
        fill(vo, picturePath);
        platform::ShareLink link;
        link.contentTitle = vo.name + " " + vo.message;
        link.contentLink = GameVals::FB_POST_LINK;
        link.imageUrl = GameVals::FB_POST_PICTURE + picturePath;
        link.contentDescription = filled(vo.caption);
        sharer()->shareLink(link, [](const std::string& status, const std::string& message) { onSharingResult(status, message); });
        // Does not wait for the platform's answer, which arrives through onSharingResult.
        game.hideLoader(2);
    } catch (const std::exception& e) {
        Log::info(Log::escape("FacebookPost " + type + " failed: " + e.what()));
        game.hideLoader(hideAtOnceOnError ? 0 : 2);
        // Run here because a post that was never sent gets no answer; if one did come already, the
        // callback is empty and nothing runs twice.
        runCallback();
    } catch (...) {
        Log::info(Log::escape("FacebookPost " + type + " failed"));
        game.hideLoader(hideAtOnceOnError ? 0 : 2);
        runCallback();
    }
}

void FacebookPost::autopostZombieKillsToFB(int kills, Callback call) {
    // Replaces a callback still pending from an earlier post, which is then dropped without being
    // run.
    callback = std::move(call);
    post("autopostZombieKills", [kills](FacebookVO& vo, std::string&) { replaceAll(vo.message, "ZOMBIECOUNT", std::to_string(kills)); },
         false);
}

void FacebookPost::autopostMissionFinishedToFB(int level, int mission, Callback call) {
    callback = std::move(call);
    post("autopostMissionCompleted",
         [level, mission](FacebookVO& vo, std::string&) {
             const LevelsModel& model = levels();
             const vo::LevelVO* current = model.currentLevelVO();
             if (!current || model.levels().empty()) throw std::runtime_error("no current level");
             // Without a match the index falls back to 0, so the first level is named as the next
             // mission; the check for an empty list above keeps that index valid.
             const int index = LevelsDataProvider::retrieveIndexOfLevel(LevelsDataProvider::curFactionNum(), mission, level,
                                                                        model.levels())
                                   .value_or(0);
             replaceAll(vo.message, "COMPLETEDMISSIONNAME", battleAt(*current));
             replaceAll(vo.message, "NEXTMISSIONNAME", battleAt(model.levels()[std::size_t(index)]));
         },
         false);
}

void FacebookPost::reachedNewLevel(int level, const std::string& folder, const std::string& file, Callback call) {
    callback = std::move(call);
    // Capturing by reference works because post() calls the function before it returns and does
    // not keep it.
    post("reachedNewLevel",
         [&](FacebookVO& vo, std::string& picturePath) {
             replaceAll(vo.name, "UNLOCKED", unlockedAt(level));
             // Overrides the template's picture: folder "tanks" and file "a" give
             // "fb/thumbnails/unlocks/tanks/a.png".
             picturePath = "fb/thumbnails/unlocks/" + folder + "/" + file + ".png";
         },
         true);
}

void FacebookPost::brumvaleAsShareAction(const std::string& tankName) {
    post("brumvaleAsShare", [&](FacebookVO&, std::string& picturePath) { picturePath = "fb/thumbnails/tanks/" + tankName + ".png"; },
         false);
}

void FacebookPost::endscreenShareAction() {
    post("endscreenShare", [](FacebookVO&, std::string&) {}, false);
}

void FacebookPost::onSharingResult(const std::string& status, const std::string& message) {
    Log::info(Log::escape("FacebookPost onSharingResult " + status + " " + message));
    // The status is only logged, so a refused share releases the waiting caller just as a
    // successful one does.
    runCallback();
}

void FacebookPost::reset() {
    store().reset();
    // Dropped without being run, so a caller still waiting is not called back after a reset.
    callback = nullptr;
    platform.reset();
    levelsModel.reset();
}

namespace {
const platform::ResetRegistry::Entry registered("FacebookPost", platform::ResetRegistry::GAME, [] {
    FacebookPost::reset();
});
} // namespace

} // namespace game
