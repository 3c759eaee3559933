/*
 * Builds one tank picture in the constructor: it fetches a clip for each slot, then stacks the
 * clips in one sprite in a fixed drawing order and sets the height at which that sprite stands.
 * The clips stay reachable through the fields, while `destroy` just detaches the finished sprite
 * from its parent.
 */
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankView.hpp"

#include "game/mvc/data/tuning/TankFactory.hpp"

namespace game {

namespace {

// Null is accepted, which is how a hull without mudflaps passes. The emptiness test applies to
// containers; a plain display object is added without it.
void addPart(platform::Sprite& holder, const std::shared_ptr<platform::DisplayObject>& part) {
    if (!part) return;
    if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part);
        container && container->numChildren() == 0) {
        return;
    }
    holder.addChild(part);
}

} // namespace

LeaderboardTankView::LeaderboardTankView(const std::shared_ptr<TankVO>& tank) : holder(platform::Sprite::make()) {
    if (!tank) return;
    tank->test();
    const std::string& model = tank->name;
    bumperMC = TankFactory::retrieveBumper(model, tank->bumper);
    exhaustMC = TankFactory::retrieveExhaust(model, tank->exhaust);
    headMC = TankFactory::retrieveHead(model, tank->head);
    hoodMC = TankFactory::retrieveHood(model, tank->hood);
    spoilerMC = TankFactory::retrieveSpoiler(model, tank->spoiler);
    cannonMC = TankFactory::retrieveCannon(model, tank->cannon);
    hullMC = TankFactory::retrieveHull(model, tank->hull);
    towerMC = TankFactory::retrieveTower(model, tank->tower);
    wheelsMC = TankFactory::retrieveWheels(model, tank->wheels);
    tracksMC = TankFactory::retrieveTracks(model, tank->tracks);
    silencerMC = TankFactory::retrieveSilencer(model, tank->silencer);
    stickerMC = TankFactory::retrieveSticker(model, tank->sticker);
    if (hullMC->getChildByName("mudflaps")) {
        // A display object has one parent, so the flap is taken from a second hull and the first
        // stays whole.
        auto second = TankFactory::retrieveHull(model, tank->hull);
        if ((mudFlap = second->getChildByName("mudflaps"))) {
            mudFlap->removeFromParent();
            // The flap's position was relative to its hull; adding the hull's own turns it into
            // the holder's: a hull at x 10 and a flap at 5 give 15.
            mudFlap->setPosition(hullMC->x() + mudFlap->x(), hullMC->y() + mudFlap->y());
        }
    }
    auto& h = *holder;
    for (const auto& part : {bumperMC, exhaustMC, headMC, hoodMC, spoilerMC, silencerMC, cannonMC, hullMC, tracksMC,
                             wheelsMC}) {
        addPart(h, part);
    }
    addPart(h, mudFlap);
    addPart(h, towerMC);
    addPart(h, stickerMC);
    holder->setY(float(GROUND_Y - TankFactory::retrieveTankHeight(model)));
}

void LeaderboardTankView::destroy() {
    if (holder) holder->removeFromParent();
}

} // namespace game
