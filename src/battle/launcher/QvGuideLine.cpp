/*
 * Draws the aiming guide: dots that run along the aim and start over at its end, and a marker
 * placed by a sphere cast. Aiming fixes the start point and asks for AIMMING, whose loop calls
 * FollowAim once a frame with the latest direction. OnEnable goes back to DISABLE, so Aiming has
 * to follow the showing of the node.
 */
#include "battle/launcher/QvGuideLine.h"

#include "data/QvConfig.h"
#include "engine/physics/Physics.h"
#include "framework/JxUtil.h"

namespace kv {

COMPONENT(QvGuideLine, FIELD(transformArrow), FIELD(dotTemplate), FIELD(endTemplate), FIELD(numberOfDot),
          FIELD(lineLength), FIELD(dotSpeedPerSecond), FIELD(minScale), FIELD(maxScale), ROUTINE(DISABLE_STATE),
          ROUTINE(AIMMING_STATE), PROBE(degrees, std::atan2(self.aimDirection.x, self.aimDirection.z) * kRadToDeg))

constexpr float kRadiiKeptClearOfMarker = 1.5f;

void QvGuideLine::OnCreate() {
    const float radius = QvConfig::Static->unitRadius;
    for (int32_t made = 0; made < numberOfDot; ++made)
        arrayTransformDot.push_back(Instantiate(dotTemplate, node));
    arrayDistanceDot.resize(arrayTransformDot.size());
    endObject = Instantiate(endTemplate, node);
    endObject->SetLocalScale(Vec3(radius * 2));
    dotDistanceBetweein = lineLength / float(numberOfDot);
    layerMask = Layers::Mask({"wall", "wall_far", "enemy"});
}

void QvGuideLine::OnEnable() {
    StopAllRoutines();
    Goto(State::DISABLE);
}

void QvGuideLine::Aiming() {
    startPosition = transformArrow->Position();
    SetNextState(State::AIMMING);
}

void QvGuideLine::UpdateAimDirection(float inDegree) {
    const float widest = QvConfig::Static->maxGuideAngle;
    // The clamp comes before tan, which grows without bound towards 90 degrees. An input of 45, if
    // within the limit, gives (1, 0, 1), normalised to about (0.71, 0, 0.71).
    aimDirection = Normalized({std::tan(std::clamp(inDegree, -widest, widest) * kDegToRad), 0, 1});
}

Routine QvGuideLine::DISABLE_STATE() {
    JxUtil::ActivateGameObject(arrayTransformDot, false);
    endObject->Hide();
    co_await HoldState(State::DISABLE);
}

Routine QvGuideLine::AIMMING_STATE() {
    for (size_t i = 0; i < arrayDistanceDot.size(); ++i)
        arrayDistanceDot[i] = dotDistanceBetweein * float(i);
    endObject->Show();
    const float radius = QvConfig::Static->unitRadius;
    while (m_State == State::AIMMING) {
        FollowAim(radius);
        co_await NextFrame();
    }
    NextState();
}

void QvGuideLine::FollowAim(float radius) {
    const Ray aim{startPosition, aimDirection};
    const auto hit = Physics::CastSphere(aim, radius, layerMask, lineLength);
    // The hit point lies on the surface, so one radius along the normal gives the sphere's centre.
    endObject->SetPosition(hit ? hit->point + hit->normal * radius : aim.At(lineLength));

    // With a radius of 0.5 and a hit at 10, dots at 9.25 or beyond are hidden, yet they go on
    // advancing.
    for (size_t i = 0; i < arrayTransformDot.size(); ++i) {
        Node& dot = *arrayTransformDot[i];
        float& distance = arrayDistanceDot[i];
        dot.SetActive(!hit || distance < hit->distance - kRadiiKeptClearOfMarker * radius);
        dot.SetPosition(aim.At(distance));
        dot.SetLocalScale(Vec3(Lerp(maxScale, minScale, distance / lineLength)));
        distance += dotSpeedPerSecond * Time::Delta();
        if (distance > lineLength)
            distance = 0;
    }
}

} // namespace kv
