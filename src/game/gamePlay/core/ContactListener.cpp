/*
 * Turns Box2D's contact callbacks into calls of the begin and end rules, with one record per
 * contact carrying the disable verdict and the peak impulse from BeginContact through to
 * EndContact.
 */
#include "game/gamePlay/core/ContactListener.hpp"

#include <algorithm>

namespace game {

void ContactListener::BeginContact(b2Contact* contact) {
    if (_muted) return;
    Record& record = _contacts[contact];
    record = Record{};
    if (_begin && _begin(contact)) {
        record.disabled = true;
        contact->SetEnabled(false);
    }
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (_muted) return;
    auto it = _contacts.find(contact);
    if (it != _contacts.end() && it->second.disabled) contact->SetEnabled(false);
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (_muted) return;
    auto it = _contacts.find(contact);
    if (it == _contacts.end()) return;
    for (int i = 0; i < impulse->count; ++i)
        it->second.maxNormalImpulse = std::max(it->second.maxNormalImpulse, impulse->normalImpulses[i]);
}

void ContactListener::EndContact(b2Contact* contact) {
    // The record goes even while muted, because Box2D reuses contact memory and a stale pointer
    // would otherwise stay in the map.
    auto it = _contacts.find(contact);
    if (it == _contacts.end()) return;
    const float impulse = it->second.maxNormalImpulse;
    _contacts.erase(it);
    if (!_muted && _end) _end(contact, impulse);
}

} // namespace game
