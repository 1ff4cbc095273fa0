#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "data/QvConfig.h"
#include "director/QvGameMaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/popups/QvUIPopup.h"
#include "playtest/player/Player.h"

namespace kv::playtest::Player {
namespace {

// The launcher aims the way the finger lies from an anchor on the ground a little below the first touch. The finger
// is put where the ground lies at the angle asked from that anchor, and put right while the guide shows another, as a
// shaking camera moves the ground under it. It looks for less than the second of stillness that locks the aim.
constexpr Vec3 kDragStart{0, 0, 6};
constexpr float kDragLength = 8;
constexpr float kLongerReach = 2;
constexpr int kLooksAtTheGuide = 16;
constexpr float kSteadyDegrees = 0.05f;
constexpr float kLargestMissDegrees = 0.5f;
constexpr float kWidestHeading = 89;
constexpr int kWidestAngle = 80;
constexpr int kEveryBounce = 24;

// A person tries a few directions, sees a bounce or two past the guide line, and lets go a little off.
constexpr int kDirectionsTried = 8;
constexpr int kBouncesImagined = 4;
constexpr float kHandErrorDegrees = 2;

Vec2 OnScreen(Vec3 ground) {
    return Vec2(Camera::Main()->WorldToScreen(ground));
}

// From straight ahead, positive to the right, as the guide line reads it.
float DegreesOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

bool IsAiming(const QvUnitPlayer& launcher) {
    return QvGameMaster::Static->aimStarted &&
           (launcher.GetState() == QvUnitPlayer::State::AIM || launcher.GetState() == QvUnitPlayer::State::AIM_LOCK);
}

// The nearer a block is to the rampart, the more a hit on it is worth.
float WorthOfHit(const QvUnitBlock& block) {
    return block.typeMob == QvUnitBlockType::REDIRECTOR ? 0 : std::pow(1.5f, float(block.tileZ));
}

float WorthOfVolley(float degrees, int bounces) {
    const LayerMask obstacles = Layers::Mask({"enemy", "wall", "wall_far"});
    const Vec3 launcher = QvGameMaster::Static->playerScript->node->Position();
    Ray flight{{launcher.x, 1, launcher.z}, AngleAxis(degrees, kUp) * kForward};
    flight.origin = flight.At(3);

    float worth = 0;
    std::map<ObjectId, int> hits;
    for (int bounce = 0; bounce < bounces && flight.origin.z > launcher.z; ++bounce) {
        const std::optional<CastHit> hit = Physics::CastSphere(flight, QvConfig::Static->unitRadius, obstacles);
        if (!hit)
            break;
        if (const Ref<QvUnitBlock> block = hit->node->GetInParents<QvUnitBlock>())
            worth += WorthOfHit(*block) / float(++hits[block.Id()]); // It may not live to be hit again.
        flight = {flight.At(hit->distance) + hit->normal * 0.01f, Reflect(flight.direction, hit->normal)};
    }
    return worth;
}

} // namespace

bool CanFire() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    return director && director->IsInBattle() && director->enemyForce->CanControlAim() &&
           director->playerScript->CanConrolAim() && !director->spellManager->OnSpell() &&
           !director->bossAlertRoot->IsActive() && !QvUIPopup::IsThereAny();
}

void Fire(Session& session, float degrees) {
    QvGameMaster& director = *QvGameMaster::Static;
    QvUnitPlayer& launcher = *director.playerScript;
    Vec2 finger = OnScreen(kDragStart);
    session.Press(finger);
    const Vec3 anchor = launcher.AimAnchor();
    float heading = degrees; // the way from the anchor that the finger lies on the ground
    for (int look = 0; look < kLooksAtTheGuide && IsAiming(launcher); ++look) {
        // Near the edge of the field a short drag turns the guide by a degree a pixel: a person reaches further.
        const float reach = look < kLooksAtTheGuide / 2 ? kDragLength : kDragLength * kLongerReach;
        const Vec2 target = OnScreen(anchor + AngleAxis(heading, kUp) * kForward * reach);
        session.Drag(finger, target, look == 0 ? Session::kFramesPerDrag : 1);
        session.Frame(); // The launcher turns a frame after the finger.
        finger = target;
        const float miss = degrees - DegreesOf(launcher.AimDirection());
        if (std::abs(miss) <= (look < kLooksAtTheGuide / 2 ? kSteadyDegrees : kLargestMissDegrees / 2))
            break;
        heading = std::clamp(heading + miss, -kWidestHeading, kWidestHeading);
    }
    // The game may have taken the press, or dropped the aim, as it may a player's: a popup came up, say.
    const bool aiming = IsAiming(launcher);
    session.Release(finger);
    if (const float aimed = DegreesOf(launcher.AimDirection());
        aiming && std::abs(aimed - degrees) > kLargestMissDegrees)
        Fail("the launcher aimed at {:.2f} degrees where {:.2f} were asked", aimed, degrees);
}

float BestAngle() {
    float best = 0;
    float bestWorth = 0;
    for (int degrees = -kWidestAngle; degrees <= kWidestAngle; degrees += 2) {
        if (const float worth = WorthOfVolley(float(degrees), kEveryBounce); worth > bestWorth) {
            bestWorth = worth;
            best = float(degrees);
        }
    }
    return best;
}

float HumanAngle() {
    const float sector = 2.0f * kWidestAngle / kDirectionsTried;
    std::array<float, kDirectionsTried> tried;
    for (size_t i = 0; i < tried.size(); ++i)
        tried[i] = (float(i) + Random::Fraction()) * sector - kWidestAngle;
    const float best = std::ranges::max(tried, {}, [](float angle) { return WorthOfVolley(angle, kBouncesImagined); });
    return best + Random::Range(-kHandErrorDegrees, kHandErrorDegrees);
}

} // namespace kv::playtest::Player
