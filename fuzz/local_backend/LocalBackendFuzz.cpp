// The local back end on any stored file "localBackEnd.json": it opens with a record of games, keeps
// the file (untouched, moved aside or copied) whatever it held, answers every call exactly once on a
// later frame, lets a damaged account in with its password, orders its score index, and what it
// wrote is read back the same by the next run.
#include "fuzz/FuzzTarget.hpp"
#include "fuzz/ScratchFolder.hpp"
#include "game/mvc/services/playerio/LocalBackend.hpp"
#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/JsonDepth.hpp"
#include "platform/store/LocalStore.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::BackendClientPtr;
using game::BackendData;
using game::BackendError;
using game::BackendObjectPtr;

// Runs frames until `done` or a few frames have gone (every answer comes at the next advance).
template <typename Done>
void frames(Done done) {
    for (int i = 0; i < 4 && !done(); ++i) platform::FrameLoop::instance().step();
}

// Whether the file's bytes are still on the device: in place, or kept as a copy.
bool kept(const std::string& bytes) {
    const fs::path dir = ScratchFolder::path();
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == "localBackEnd.json" || name.rfind("localBackEnd.json.corrupt-", 0) == 0 ||
            name.rfind("localBackEnd.json.kept-", 0) == 0)
            if (ScratchFolder::read(e.path()) == bytes) return true;
    }
    return false;
}

// One connect: answered once, by the client or by the failure.
BackendClientPtr connect(game::LocalBackend& backend, const std::string& game, const std::string& user,
                         const std::string& password) {
    int answers = 0;
    BackendClientPtr client;
    backend.simpleConnect(
        game, user, password,
        [&](BackendClientPtr c) {
            ++answers;
            client = std::move(c);
        },
        [&](const BackendError&) { ++answers; });
    BRUM_FUZZ_CHECK(answers == 0);
    frames([&] { return answers > 0; });
    BRUM_FUZZ_CHECK(answers == 1);
    return client;
}

} // namespace

BRUM_FUZZ_TARGET("local_backend") {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ScratchFolder::clear();
    platform::CoreReset::all();
    const fs::path dir = ScratchFolder::path();
    ScratchFolder::write(dir / "localBackEnd.json", data, size);
    BackendData written;
    bool comparable = false;
    {
        auto store = platform::LocalStore::make(dir);
        auto backend = game::LocalBackend::make(store);
        const BackendData& record = backend->record();
        BRUM_FUZZ_CHECK(record.is_object() && record.contains("games") && record["games"].is_object());
        store->drain();
        BRUM_FUZZ_CHECK(kept(bytes));

        // The stored accounts: a few are asked for with a password; a damaged one takes it.
        std::vector<std::pair<std::string, std::string>> accounts;
        for (auto g = record["games"].begin(); g != record["games"].end() && accounts.size() < 2; ++g) {
            if (g.key().empty()) continue;
            for (auto a = (*g)["accounts"].begin(); a != (*g)["accounts"].end() && accounts.size() < 2; ++a)
                if (!a.key().empty()) accounts.emplace_back(g.key(), a.key());
        }
        for (const auto& [game, user] : accounts) {
            const bool damaged = !game::password_hash::isHash(record["games"][game]["accounts"][user]["hash"].get<std::string>());
            BackendClientPtr client = connect(*backend, game, user, "pw");
            if (damaged) BRUM_FUZZ_CHECK(client != nullptr);
            if (!client) continue;
            BackendObjectPtr mine;
            int answers = 0;
            client->database()->loadMyPlayerObject(
                [&](BackendObjectPtr o) {
                    ++answers;
                    mine = std::move(o);
                },
                [&](const BackendError&) { ++answers; });
            frames([&] { return answers > 0; });
            BRUM_FUZZ_CHECK(answers == 1 && mine && mine->data().is_object());
            if (damaged) BRUM_FUZZ_CHECK(connect(*backend, game, user, "pw") != nullptr);
        }

        // A new account in the first stored game (or one of its own), then the score index:
        // highest first, at most the limit.
        std::string gameId = "fuzz-game";
        for (auto g = record["games"].begin(); g != record["games"].end(); ++g)
            if (!g.key().empty()) {
                gameId = g.key();
                break;
            }
        int answers = 0;
        BackendClientPtr registered;
        backend->simpleRegister(gameId, "fuzz-user", "pw", "", "", "", BackendData(), "",
                                [&](BackendClientPtr c) {
                                    ++answers;
                                    registered = std::move(c);
                                },
                                [&](const BackendError&) { ++answers; });
        frames([&] { return answers > 0; });
        BRUM_FUZZ_CHECK(answers == 1);
        if (registered) {
            std::vector<BackendObjectPtr> rows;
            answers = 0;
            registered->database()->loadRange(
                game::LocalBackend::PLAYER_OBJECTS, game::LocalBackend::BY_SCORE_DESCENDING, std::nullopt, std::nullopt, 5,
                [&](std::vector<BackendObjectPtr> r) {
                    ++answers;
                    rows = std::move(r);
                },
                [&](const BackendError&) { ++answers; });
            frames([&] { return answers > 0; });
            BRUM_FUZZ_CHECK(answers == 1 && rows.size() <= 5);
            for (std::size_t i = 1; i < rows.size(); ++i)
                BRUM_FUZZ_CHECK(rows[i - 1]->data()["gameStats"]["totalScore"].get<double>() >=
                                rows[i]->data()["gameStats"]["totalScore"].get<double>());
        }
        store->drain();
        written = backend->record();
        try {
            (void)written.dump();
            comparable = true;
        } catch (const BackendData::exception&) {
            // Keys or texts that are no UTF-8 are written with replacement characters.
        }
    }
    if (comparable && platform::JsonDepth::within(ScratchFolder::read(dir / "localBackEnd.json"))) {
        auto store = platform::LocalStore::make(dir);
        auto again = game::LocalBackend::make(store);
        BRUM_FUZZ_CHECK(again->record() == written);
    }
    platform::CoreReset::all();
}
