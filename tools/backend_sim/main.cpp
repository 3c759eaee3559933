// backend_sim --profile DIR [--backend DIR] COMMAND...
//
// Runs back-end commands in order on the game's own login service, over the local back end kept in
// the --backend folder (default: the profile folder), on the game's clocks at 60 frames a second.
// The game ids come from DIR/settings.json and the account (player key and secret) from the
// profile's store "backEndAccount", made on first use. One JSON line per result on standard output:
//   login     {"login":"registered"|"connected"|"failed","playerKey":"..."}
//   top       the top players, one line per record, then {"rows":N}
//   position  the players from the player's own score down, likewise
//   push      logs in when not yet logged in, feeds every section of the profile's local player
//             record to the on-line save backend and saves it: {"save":"ok"|"failed"}, then on
//             success the player's "UserTanks" record as {"userTanks":{...}}
// A record line holds rank (its place in the answer, from 1), nickname, country, totalScore,
// zombieCount, playerLevel and playerKey. An answer missing after 10 s of game time prints
// {"timeout":"<command>"} and ends with status 1; a bad command line with status 2.

#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/playerio/save/PlayerIOUserSaveFile.hpp"
#include "game/mvc/services/playerio/BackendAccount.hpp"
#include "game/mvc/services/playerio/LocalBackend.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/settings/Settings.hpp"
#include "platform/store/LocalStore.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using game::PlayerIOLoginService;
using Outcome = PlayerIOLoginService::LoginOutcome;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int TIMEOUT_FRAMES = 10 * FRAMES_PER_SECOND;

int usage(const std::string& why) {
    std::cerr << "backend_sim: " << why << "\n"
              << "usage: backend_sim --profile DIR [--backend DIR] (login|top|position|push)...\n";
    return 2;
}

void printLine(const nlohmann::ordered_json& line) { std::cout << line.dump() << "\n" << std::flush; }

// Steps frames until `done` answers true; false after the time-out.
bool runUntil(const std::function<bool()>& done) {
    auto& loop = platform::FrameLoop::instance();
    for (int frame = 0; frame < TIMEOUT_FRAMES; ++frame) {
        if (done()) return true;
        loop.step();
    }
    return done();
}

// The stored "UserTanks" record of `key` in whichever game holds it; null when none.
nlohmann::ordered_json storedUserTanks(const game::LocalBackend& backend, const std::string& key) {
    const auto& games = backend.record().value("games", nlohmann::ordered_json::object());
    for (const auto& [id, gameRecord] : games.items()) {
        (void)id;
        const auto tables = gameRecord.value("tables", nlohmann::ordered_json::object());
        const auto tanks = tables.value(game::LocalBackend::USER_TANKS, nlohmann::ordered_json::object());
        if (tanks.contains(key)) return tanks[key];
    }
    return nullptr;
}

// Feeds the local record to the on-line save backend and saves it; false when an answer is missing.
bool push(const std::shared_ptr<platform::LocalStore>& profileStore, const game::LocalBackend& backend) {
    using game::RecordSection;
    game::OfflineStorage local(profileStore);
    game::OfflineStorage::init();
    auto copy = [](RecordSection s) { return s ? std::make_shared<platform::StoreValue>(*s) : RecordSection(); };
    RecordSection config = copy(local.getConfig()), stats = copy(local.getGameStats()),
                  achi = copy(local.getAchievements()), parts = copy(local.getTankParts()),
                  tanks = copy(local.getTanks()), levels = copy(local.getLevels()),
                  collections = copy(local.getCollections()), userData = copy(local.getUserData());

    auto save = std::make_shared<game::PlayerIOUserSaveFile>();
    game::StorageServiceProvider::init(save);
    save->feedConfig(config);
    save->feedGameStats(stats);
    save->feedAchievements(achi);
    save->feedParts(parts);
    save->feedTanks(tanks);
    save->feedLevels(levels);
    save->feedCollections(collections);
    save->feedUserData(userData);
    save->saveFile();
    const bool answered = runUntil([&] { return !save->isSaving(); });
    const bool ok = answered && !save->retryDue();
    const std::string key = PlayerIOLoginService::instance().playerKey();
    if (answered) printLine({{"save", ok ? "ok" : "failed"}});
    if (ok && runUntil([&] { return !storedUserTanks(backend, key).is_null(); }))
        printLine({{"userTanks", storedUserTanks(backend, key)}});
    game::StorageServiceProvider::reset();
    return answered;
}

void printRecords(const std::vector<game::ScoreRecord>& records) {
    int rank = 0;
    for (const auto& r : records) {
        nlohmann::ordered_json line;
        line["rank"] = ++rank;
        line["nickname"] = r.nickname;
        line["country"] = r.country;
        line["totalScore"] = r.totalScore;
        line["zombieCount"] = r.zombieCount;
        line["playerLevel"] = r.playerLevel;
        line["playerKey"] = r.playerKey;
        printLine(line);
    }
    printLine({{"rows", records.size()}});
}

const char* outcomeText(Outcome outcome) {
    switch (outcome) {
    case Outcome::Registered: return "registered";
    case Outcome::Connected: return "connected";
    default: return "failed";
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string profile;
    std::string backendDir;
    std::vector<std::string> commands;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--profile" || arg == "--backend") {
            if (i + 1 >= argc) return usage(arg + " needs a folder");
            (arg == "--profile" ? profile : backendDir) = argv[++i];
        } else if (arg == "login" || arg == "top" || arg == "position" || arg == "push") {
            commands.push_back(arg);
        } else {
            return usage("unknown argument '" + platform::Log::escape(arg) + "'");
        }
    }
    if (profile.empty()) return usage("--profile is needed");
    if (commands.empty()) return usage("no command given");
    if (backendDir.empty()) backendDir = profile;
    std::error_code ec;
    std::filesystem::create_directories(profile, ec);
    std::filesystem::create_directories(backendDir, ec);

    platform::CoreReset::all();
    platform::FrameLoop::instance().setFrameRate(FRAMES_PER_SECOND);
    auto settings = platform::Settings::load((std::filesystem::path(profile) / platform::Settings::FILE_NAME).string());
    if (!settings.ok()) platform::Log::error("backend_sim: " + settings.error());
    game::GameVals::applySettings(settings);

    int status = 0;
    {
        auto profileStore = platform::LocalStore::make(profile);
        auto backendStore = std::filesystem::equivalent(profile, backendDir, ec)
                                ? profileStore
                                : platform::LocalStore::make(backendDir);
        auto account = game::BackendAccount::loadOrCreate(*profileStore);
        if (!account) {
            std::cerr << "backend_sim: no account could be made\n";
            return 1;
        }
        auto backend = game::LocalBackend::make(backendStore);
        PlayerIOLoginService::resetInstance();
        auto& service = PlayerIOLoginService::instance();
        service.setGateway(backend);
        service.setSecret(account->secret);

        for (const std::string& command : commands) {
            bool answered = false;
            if (command == "login") {
                service.connectOrRegisterUser(account->playerKey, "", nullptr);
                answered = runUntil([&] { return service.loginOutcome() != Outcome::Pending; });
                if (answered)
                    printLine({{"login", outcomeText(service.loginOutcome())}, {"playerKey", service.playerKey()}});
            } else if (command == "push") {
                if (!service.isUserConnected()) {
                    service.connectOrRegisterUser(account->playerKey, "", nullptr);
                    runUntil([&] { return service.loginOutcome() != Outcome::Pending; });
                }
                answered = service.playerObject && push(profileStore, *backend);
                if (!service.playerObject) {
                    printLine({{"save", "failed"}});
                    answered = true;
                }
            } else {
                bool done = false;
                if (command == "top")
                    service.loadTopPlayersScore([&] { done = true; });
                else
                    service.loadMyPositionScore([&] { done = true; });
                answered = runUntil([&] { return done; });
                if (answered) printRecords(command == "top" ? service.topPlayerScores : service.myPositionScoreObjects);
            }
            if (!answered) {
                printLine({{"timeout", command}});
                status = 1;
                break;
            }
        }
        PlayerIOLoginService::resetInstance();
        if (!platform::LocalStore::drainAll()) status = 1;
    }
    return status;
}
