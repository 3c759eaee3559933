#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A link post handed to the social network.
struct ShareLink {
    std::string contentTitle;
    std::string contentLink;
    std::string imageUrl;
    std::string contentDescription;
};

// What the game asks of a social sharing platform: link posts only. The answer (a status and a
// message) comes from the platform's own frame work, never inside shareLink; shareLink may throw.
class SharePlatform {
public:
    using Answer = std::function<void(const std::string& status, const std::string& message)>;
    virtual ~SharePlatform() = default;
    virtual void shareLink(const ShareLink& link, Answer answer) = 0;
};

// This build's platform: nothing leaves the device. Each post is kept in `posts` (for tests),
// "FacebookPost share (local)" is logged, and ("ok", "local") answers at the next runtime-clock
// advance.
class LocalSharePlatform final : public SharePlatform {
public:
    void shareLink(const ShareLink& link, Answer answer) override;
    static inline std::vector<ShareLink> posts;
};

} // namespace platform
