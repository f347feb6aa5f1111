/*
 * Plays a chain of scheduler calls over two full-screen images. fadeInFadeOut starts the first
 * black-out and books both its fade back and ending, ending books endStep, and endStep books hide.
 * The alphas are tweened under one fixed name per image, so a new fade of an image replaces the
 * one before it. hide puts both images back to the alphas the next run starts from.
 */
#include "game/shell/FadeInFadeOutManger.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"

FadeInFadeOutManger* FadeInFadeOutManger::instance() {
    return firstInstance<FadeInFadeOutManger>();
}
void FadeInFadeOutManger::awake() {
    claimFirstInstance(this);
}
void FadeInFadeOutManger::onDestroy() {
    releaseFirstInstance(this);
}

void FadeInFadeOutManger::describe(Describe& d) {
    d.field("fadeIn", fadeIn);
    d.field("fadeOut", fadeOut);
    d.field("fadeInTime", fadeInTime);
    d.field("fadeOutTime", fadeOutTime);
    d.field("waitInBetween", waitInBetween);
    d.field("purchaseCutscene", purchaseCutscene);
    d.opFloat("fadeInScreen", [this](float t) { fadeInScreen(t); });
    d.opFloat("fadeOutScreen", [this](float t) { fadeOutScreen(t); });
    d.op("fadeInFadeOutGarage", [this] { fadeInFadeOut(0.5f, 0.75f, 0.7f); });
}

// Only the alpha of the target differs from the image's present colour, so its tint stays. The
// tween of the same name is cancelled first, or two could write to one colour.
void FadeInFadeOutManger::fadeAlpha(Image* image, const char* name, float to, float seconds) {
    if (!image) return;
    rt().tweens.cancel(this, name);
    Color target = image->color;
    target.a = to;
    TweenSpec spec;
    spec.duration = seconds;
    rt().tweens.imageColorTo(this, name, image, target, spec);
}

// The hidden fadeOut image is brought to full alpha meanwhile, so that fadeOutScreen can show it
// in place of fadeIn without a jump.
void FadeInFadeOutManger::fadeInScreen(float time) {
    fadeInTime = time;
    if (fadeIn) Shell::show(fadeIn->object(), true);
    fadeAlpha(fadeIn, "fadeInAlpha", 1.0f, fadeInTime);
    if (fadeOut) Shell::show(fadeOut->object(), false);
    fadeAlpha(fadeOut, "fadeOutAlpha", 1.0f, fadeInTime);
}

void FadeInFadeOutManger::fadeOutScreen(float time) {
    fadeOutTime = time;
    if (fadeOut) Shell::show(fadeOut->object(), true);
    fadeAlpha(fadeOut, "fadeOutAlpha", 0.0f, fadeOutTime);
    if (fadeIn) Shell::show(fadeIn->object(), false);
    fadeAlpha(fadeIn, "fadeInAlpha", 0.0f, fadeOutTime);
}

void FadeInFadeOutManger::fadeInFadeOut(float fadeInSeconds, float fadeOutSeconds,
                                        float waitSeconds) {
    // Steps still waiting from an earlier run are dropped, or its hide could end the new one
    // halfway.
    rt().scheduler.cancelAll(this);
    fadeInTime = fadeInSeconds;
    fadeOutTime = fadeOutSeconds;
    fadeInScreen();
    // With the garage's 0.5, 0.75 and 0.7, the fade back starts at 0.7 s, after the 0.5 s fade to
    // black, and ending runs at 0.5 + 0.75 + 5 = 6.25 s. endStep follows at 7.95 s and hide at
    // 9.65 s.
    rt().scheduler.invoke(this, "fadeOutScreen", waitSeconds, [this] { fadeOutScreen(); });
    rt().scheduler.invoke(this, "ending", fadeInSeconds + fadeOutSeconds + kEndingExtraWait,
                          [this] { ending(); });
}

void FadeInFadeOutManger::ending() {
    fadeInScreen(kEndingFadeIn);
    rt().scheduler.invoke(this, "endStep", kStepGap, [this] { endStep(); });
}

void FadeInFadeOutManger::endStep() {
    fadeOutScreen(kEndingFadeOut);
    rt().scheduler.invoke(this, "hide", kStepGap, [this] { hide(); });
    // The fade back has only just begun, so the garage is put back while the screen is still
    // black.
    giveGarageBack();
}

namespace {
// The vehicle selection screen is reached by its described fields, so the fade needs nothing
// of its class.
void showField(Component* c, const char* field, bool on) {
    if (!c) return;
    Describe d = describeOf(*c);
    const Describe::Field* f = d.findField(field);
    // The kind is checked before the cast to Object**; a field that is missing or of another kind
    // is passed over.
    if (f && f->kind == Describe::Kind::Object) Shell::show(*static_cast<Object**>(f->ptr), on);
}
}  // namespace

void FadeInFadeOutManger::giveGarageBack() {
    UIManager* ui = UIManager::instance();
    if (ui && ui->garageCam) {
        Shell::show(ui->garageCam, true);
        if (auto* cam = ui->garageCam->getByTypeName("Camera")) cam->setEnabled(true);
    }
    if (purchaseCutscene && purchaseCutscene->childCount() > 0)
        Shell::show(purchaseCutscene->child(0), false);
    if (ui) {
        Shell::show(ui->shopBtn, true);
        Shell::show(ui->selectVehiclePanel, true);
    }
    Component* selection = rt().resolve("VehicleSelection");
    showField(selection, "owned", true);
    showField(selection, "playButton", true);
    showField(selection, "lockImage", false);
    showField(selection, "buyButton", false);
}

void FadeInFadeOutManger::hide() {
    // Tweens go first, or one still running could overwrite the alphas set below.
    rt().tweens.cancelAll(this);
    if (fadeIn) {
        Shell::show(fadeIn->object(), false);
        fadeIn->color.a = 0.0f;
    }
    if (fadeOut) {
        Shell::show(fadeOut->object(), false);
        fadeOut->color.a = 1.0f;
    }
    rt().scheduler.cancelAll(this);
}
