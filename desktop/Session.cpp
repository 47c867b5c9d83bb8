/*
 * Carries one run from parsed options to exit code. Paths and drivers are set first, then the
 * application is created, the screen opened, the recording started, audio initialised and the game
 * launched, before the frame loop takes over. Each step returns an error text or a flag, and a
 * failure leaves runSession at once with the Session destructor undoing what was set up. After the
 * loop the window's place is saved and the requested output files are written.
 */
#include "Session.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ControllerInput.h"
#include "DemoScene.h"
#include "DesktopWindow.h"
#include "FrameLoop.h"
#include "Launcher.h"
#include "LevelPreviewFile.h"
#include "PlayTestStore.h"
#include "Report.h"
#include "ScriptRecorder.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace leapling {

namespace {

// Owns what a run sets up and takes it down in a safe order: the scene before the application
// whose nodes it holds, textures' copies before the renderer, the renderer before its window.
struct Session {
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Application> application;
    // Closed by its own destructor, after the body of ~Session has run.
    ScriptRecorder recorder;
    // Set only once SDL_Init has succeeded, so that SDL_Quit is not called without it.
    bool sdlStarted = false;

    // Runs on every return from runSession once the session exists, so members may still be null
    // here; resetting a null unique_ptr does nothing.
    ~Session() {
        engine::Director::getInstance().reset();
        application.reset();
        renderer.reset();
        engine::AudioEngine::getInstance().shutdown();
        window.reset();
        if (sdlStarted) SDL_Quit();
    }
};

// SDL reads these variables when it starts, so this must come before SDL_Init. The final 1
// overrides values already in the environment.
void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Must run before the window's place is loaded, since that reads the settings store.
void pointEngineAt(const LaunchOptions& launch, const std::string& store) {
    engine::SettingsStore::setPath(store);
    engine::FileUtils::getInstance().addSearchPath(launch.resources);
}

// The remembered place of the window, unless the command line says otherwise.
WindowPlace windowPlace(const LauncherOptions& options) {
    WindowPlace place = loadWindowPlace(engine::SettingsStore::getInstance());
    if (options.windowGiven) {
        place.width = options.windowWidth;
        place.height = options.windowHeight;
        // A remembered position belonged to the old size; without it the window is centred.
        place.position.reset();
    }
    if (options.fullscreen) place.fullscreen = true;
    return place;
}

// SDL, then the window (or offscreen surface) and its renderer; "" or what went wrong.
std::string openScreen(const LauncherOptions& options, Session& session) {
    const bool windowed = !options.launch.headless;
    // Controllers are started only for a windowed run, so a headless one does not depend on what
    // is plugged in.
    const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | (windowed ? SDL_INIT_GAMECONTROLLER : 0);
    if (SDL_Init(systems) != 0)
        return std::string("cannot start SDL: ") + SDL_GetError() + " (try --headless)";
    // Noted before anything else can fail, so that the early returns below still shut SDL down.
    session.sdlStarted = true;
    std::string error;
    if (windowed) {
        loadControllerMappings(options.launch.dataDir);
        session.window = DesktopWindow::open(windowPlace(options), error);
        if (!session.window) return error + " (try --headless)";
        session.window->setIcon(options.launch.resources + "/icons/leapling-256.png");
        session.renderer = engine::Renderer::createForWindow(session.window->sdlWindow());
    } else {
        session.renderer = engine::Renderer::createOffscreen(options.windowWidth, options.windowHeight);
    }
    // Checks both branches: a window or an offscreen surface without a renderer ends the run here.
    if (!session.renderer) return "nothing to draw into: " + std::string(SDL_GetError());
    const engine::Size pixels(session.renderer->getWidth(), session.renderer->getHeight());
    // The size comes from the renderer, not the options, because a window's drawable pixels can
    // differ from its size in screen coordinates. It has to be known before startGame runs a
    // scene.
    engine::Director::getInstance().setFrameSize(pixels);
    return {};
}

// Launches the game created earlier, or starts the demo when there is none; "" or the reason
// the game cannot start.
std::string startGame(const LaunchOptions& launch, Session& session) {
    // There is no application only when the demo was asked for.
    if (!session.application) {
        engine::Director::getInstance().runWithScene(createDemoScene());
        return {};
    }
    session.application->setCurrentLanguageCode(launch.language);
    session.application->setOpenURLEnabled(!launch.headless);
    const bool launched = session.application->applicationDidFinishLaunching();
    // A recorded launch error is more specific than the returned flag, so it is reported first,
    // even if launching returned true.
    if (const std::string reason = launchError(); !reason.empty()) return reason;
    return launched ? "" : "the game could not start";
}

LoopSettings loopSettings(const LauncherOptions& options, std::vector<TimedInputEvent> script) {
    LoopSettings settings;
    // The script has to be searched before it is moved into the settings below.
    const bool scriptQuits = std::any_of(script.begin(), script.end(), [](const TimedInputEvent& timed) {
        return timed.event.type == InputEvent::Type::QUIT;
    });
    settings.script = std::move(script);
    settings.windowed = !options.launch.headless;
    settings.frameLimit = options.frames;
    // A headless run has no window to close, so with neither a frame limit nor a QUIT in its
    // script it gets the default limit. A script with a QUIT may run as long as it needs.
    if (!options.frames && options.launch.headless && !scriptQuits)
        settings.frameLimit = DEFAULT_HEADLESS_FRAMES;
    return settings;
}

// The report, the screenshot of the last frame and the frame statistics; the exit code.
int finish(const LauncherOptions& options, const Session& session, FrameLoop& loop, double startedAt) {
    // A failed output does not stop the others: each requested file is still tried, and any
    // failure leaves EXIT_CONTENT as the result.
    int code = EXIT_NORMAL;
    std::string error;
    if (!options.report.empty()) {
        const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        // The demo is not the game: it has no game state to report.
        const std::string members = session.application ? gameReportMembers() : "";
        const std::string json = reportJson(loop.getFramesRun(), scene ? scene->getName() : "", members);
        if (!writeTextFile(options.report, json, error)) code = fail(EXIT_CONTENT, error);
    }
    if (!options.preview.empty()) {
        if (const std::string why = writeLevelPreview(options.preview); !why.empty()) code = fail(EXIT_CONTENT, why);
    }
    if (!options.screenshot.empty() && !loop.saveScreenshot(options.screenshot))
        code = fail(EXIT_CONTENT, options.screenshot + ": screenshot not written");
    // The time passed to the statistics counts from the start of runSession, so it includes
    // loading as well as the loop.
    if (!options.stats.empty() &&
        !writeTextFile(options.stats, loop.getStats().json(secondsNow() - startedAt), error))
        code = fail(EXIT_CONTENT, error);
    return code;
}

}  // namespace

int runSession(const LauncherOptions& options, std::vector<TimedInputEvent> script) {
    const double startedAt = secondsNow();
    const PlayTestStore store(options.launch);
    pointEngineAt(options.launch, store.path());
    if (options.launch.headless || options.check) useDummyDrivers();
    Session session;
    if (options.check) {
        // The check goes ahead even if SDL's video does not start; the result only decides whether
        // SDL_Quit is due.
        session.sdlStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
        return runContentCheck(options.launch);
    }
    // As on a phone: the application exists before the screen does.
    if (!options.demo) session.application = createGameApplication(options.launch);
    if (const std::string error = openScreen(options, session); !error.empty())
        return fail(EXIT_CONTENT, error);
    std::string error;
    // Opened before the game launches, so an unwritable path ends the run early, as a usage error.
    if (!options.record.empty() && !session.recorder.open(options.record, error))
        return fail(EXIT_USAGE, error);
    engine::AudioEngine::getInstance().init();
    if (const std::string reason = startGame(options.launch, session); !reason.empty())
        return fail(EXIT_CONTENT, reason);
    // The router and loop refer to objects the session owns. Being declared after it, they are
    // destroyed first. The demo passes a null application.
    InputRouter router(session.application.get());
    FrameLoop loop(loopSettings(options, std::move(script)), *session.renderer, router,
                   options.record.empty() ? nullptr : &session.recorder);
    loop.run();
    // Reached only after the loop has ended; headless runs have no window and leave the remembered
    // place alone.
    if (session.window) saveWindowPlace(engine::SettingsStore::getInstance(), session.window->place());
    return finish(options, session, loop, startedAt);
}

}  // namespace leapling
