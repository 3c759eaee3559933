/*
 * Records each link post in one static list, answers it through a zero-delay timer, and empties
 * the list when the registry runs its entry.
 */
#include "platform/share/SharePlatform.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/RuntimeClock.hpp"

namespace platform {

void LocalSharePlatform::shareLink(const ShareLink& link, Answer answer) {
    posts.push_back(link);
    Log::info("FacebookPost share (local)");
    // The timer's function owns the answer and does not use this object, which may be gone by
    // then.
    RuntimeClock::instance().setTimeout(
        [answer = std::move(answer)] {
            if (answer) answer("ok", "local");
        },
        0);
}

namespace {
const ResetRegistry::Entry registered("LocalSharePlatform", ResetRegistry::PLATFORM, [] { LocalSharePlatform::posts.clear(); });
} // namespace

} // namespace platform
