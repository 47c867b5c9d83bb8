/*
 * Changes a node's opacity, colour and visibility over time, and offers a plain wait. The fades
 * and the tint read their starting value from the node in startWithTarget(), and update() blends
 * from there to a fixed end, so a second run begins wherever the node then stands. Blink works out
 * visibility from t alone and puts the earlier state back in stop().
 */
#include <cmath>

#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The difference is taken in float, so falling values work too: 200 to 100 at t = 0.25 gives 175.
// Rounding to the nearest step matters, as a bare cast would cut 254.9 down to 254.
uint8_t lerp(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->_to = opacity;
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerp(_from, _to, t));
}

FadeTo* FadeTo::clone() const { return FadeTo::create(_duration, _to); }

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->_to = 255;
    return autoreleased(action);
}

FadeIn* FadeIn::clone() const { return FadeIn::create(_duration); }
// The reverse runs to 0, not to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->_to = 0;
    return autoreleased(action);
}

FadeOut* FadeOut::clone() const { return FadeOut::create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->_to = color;
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (_target)
        _target->setColor({lerp(_from.r, _to.r, t), lerp(_from.g, _to.g, t), lerp(_from.b, _to.b, t)});
}

TintTo* TintTo::clone() const { return TintTo::create(_duration, _to); }

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    action->_times = times;
    // update() divides by _times, so a count of zero or less is refused.
    return autoreleased(action, times > 0);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!_target) return;
    // Each blink is a hidden half followed by a shown half.
    const float slice = 1.0f / static_cast<float>(_times);
    // With _times = 2 a slice is 0.5: t = 0.1 is hidden, t = 0.3 is shown, and t = 0.6 leaves 0.1,
    // hidden again. At t = 1 the remainder is 0 and the node is hidden, so the final state has to
    // come from stop().
    _target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return Blink::create(_duration, _times); }

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

DelayTime* DelayTime::clone() const { return DelayTime::create(_duration); }
DelayTime* DelayTime::reverse() const { return DelayTime::create(_duration); }

}  // namespace engine
