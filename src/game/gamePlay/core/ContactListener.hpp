#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <unordered_map>

namespace game {

// The game world's contact callbacks. They run inside the physics step and only set marks (through
// the rules given to them); nothing here touches a body.
//
// - A contact that the begin rule disables stays disabled for its whole life: Box2D enables every
//   contact again before each PreSolve, so PreSolve disables it once more.
// - The impulse handed to the end rule is the largest normal impulse that PostSolve saw on any
//   manifold point of that contact.
// - While muted (the world emptying itself) nothing is reported at all.
class ContactListener final : public b2ContactListener {
public:
    // Answers true to disable the contact for good.
    using BeginRule = std::function<bool(b2Contact*)>;
    using EndRule = std::function<void(b2Contact*, float maxNormalImpulse)>;

    void setBeginRule(BeginRule rule) { _begin = std::move(rule); }
    void setEndRule(EndRule rule) { _end = std::move(rule); }
    void setMuted(bool muted) { _muted = muted; }
    bool muted() const { return _muted; }

    // Contacts alive now that began while reported (tests).
    std::size_t trackedContacts() const { return _contacts.size(); }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    struct Record {
        bool disabled = false;
        float maxNormalImpulse = 0;
    };
    BeginRule _begin;
    EndRule _end;
    bool _muted = false;
    std::unordered_map<b2Contact*, Record> _contacts;
};

} // namespace game
