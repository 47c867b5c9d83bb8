// levelbot: finds a three-star winning input for a level by playing the real game headless.
//
//   levelbot --resources DIR --level W:L --route FILE --out SCRIPT [--jobs N] [--depth D]
//
// The route names the cells to pass in order (see tools/levelbot/README.md); between them the
// bot looks a few short moves ahead, trying each combination in a forked copy of the running
// game, and keeps the first move of the best one: coins and enemies taken count most, a life
// lost or a lost level rules a line out, then the distance to the next cell of the route.
// Forking keeps every try exact (the game is deterministic) without replaying from the start.
#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <queue>
#include <tuple>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameEntry.h"
#include "InputEvent.h"
#include "InputRouter.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/base/ValueMap.h"
#include "engine/scene/TileMap.h"
#include "level/GameScene.h"
#include "objects/Enemy.h"
#include "objects/Upgrade.h"

namespace {

using leapling::InputEvent;
using engine::KeyCode;

// The tile unit in points: 128 at the default 1280x720 screen, where the win scripts are
// played; 32 at small screens such as 480x320, which search faster (smaller forks).
double TILE = 128.0;
constexpr long long FIRST_INPUT_FRAME = 250;

struct Waypoint {
    double column = 0, row = 0;  // cell centre, rows from the top
    double radius = 0.7;         // in tiles
    int coins = -1, kills = -1;  // required counts before passing, -1: any
    double sweep = 0;            // every coin and enemy this many columns near is taken before passing
    double rows = 3;             // ... and this many rows near
    std::vector<const void*> owned;  // the coins and enemies to take before passing, wherever they go
};

struct Route {
    std::vector<Waypoint> points;
    int height = 0;  // map rows, to turn rows from the top into points
};

struct Target {
    double column, row;  // rows from the top
    const void* id;      // the object: forks share the address space, so it names it in every copy
};

struct GameState {
    double x = 0, y = 0;
    int life = 0, coins = 0, kills = 0, coinsTotal = 0, enemiesTotal = 0;
    int enemyLife = 0;  // lives left in every enemy: a stomp on a tough one counts before it dies
    bool won = false, lost = false;
    std::vector<Target> targets;  // coins and enemies still in the level
};

double numberAfter(const std::string& text, const std::string& key) {
    const size_t at = text.find("\"" + key + "\": ");
    if (at == std::string::npos) return 0;
    return std::atof(text.c_str() + at + key.size() + 4);
}

GameState readState() {
    const std::string report = leapling::gameReportMembers();
    GameState state;
    state.x = numberAfter(report, "x");
    state.y = numberAfter(report, "y");
    state.life = static_cast<int>(numberAfter(report, "life"));
    const size_t coins = report.find("\"coins\": [");
    if (coins != std::string::npos) {
        state.coins = std::atoi(report.c_str() + coins + 10);
        state.coinsTotal = std::atoi(report.c_str() + report.find(',', coins + 10) + 1);
    }
    const size_t enemies = report.find("\"enemies\": [");
    if (enemies != std::string::npos) {
        state.kills = std::atoi(report.c_str() + enemies + 12);
        state.enemiesTotal = std::atoi(report.c_str() + report.find(',', enemies + 12) + 1);
    }
    state.won = report.find("\"outcome\": \"won\"") != std::string::npos;
    state.lost = report.find("\"outcome\": \"lost\"") != std::string::npos;
    if (const GameScene* level = GameScene::getRunningLevel()) {
        const double rows = level->getTileMap() ? level->getTileMap()->getMapSize().height : 0;
        for (const auto& node : level->getGameObjectVector()) {
            const auto* enemy = dynamic_cast<const Enemy*>(node.get());
            const auto* upgrade = dynamic_cast<const Upgrade*>(node.get());
            const bool coin = upgrade && upgrade->getActions().money > 0;
            if (enemy) state.enemyLife += std::max(0, int(enemy->getLife()));
            // A tough enemy stomped once is disabled for a moment, yet still to be beaten.
            const bool left = enemy ? enemy->getLife() > 0 : coin && !upgrade->getDisabled();
            if (left)
                state.targets.push_back(
                    {node->getPositionX() / TILE - 0.5, rows - node->getPositionY() / TILE - 0.5, node.get()});
        }
    }
    return state;
}

// One short move: a direction held, optionally a jump or a "down" tapped at its start.
struct Move {
    int direction;  // -1 left, 0 none, 1 right
    bool jump, down;
};

const std::vector<Move> MOVES = {{1, false, false},  {1, true, false},  {0, false, false}, {0, true, false},
                                 {-1, false, false}, {-1, true, false}, {0, false, true}};

class Game {
public:
    Game(leapling::InputRouter& router) : _router(router) {}

    void step() {
        for (auto it = _pending.begin(); it != _pending.end();) {
            if (it->first != _frame) {
                ++it;
                continue;
            }
            deliver(it->second);
            it = _pending.erase(it);
        }
        engine::Director::getInstance().mainLoopStep();
        ++_frame;
    }

    void apply(const Move& move, int frames) {
        setDirection(move.direction);
        if (move.jump) tap(KeyCode::KEY_UP_ARROW, "up");
        if (move.down) tap(KeyCode::KEY_DOWN_ARROW, "down");
        for (int i = 0; i < frames; ++i) step();
    }

    void tapJump() { tap(KeyCode::KEY_UP_ARROW, "up"); }

    // Plays the key events of an earlier script ("FRAME key-down|key-up NAME" lines) as they
    // are, keeping them in the script written; the search goes on from where it ends.
    // `eachFrame` runs after every frame played, to follow the route as the script goes.
    void replay(const std::string& file, const std::function<void()>& eachFrame) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            long long frame = 0;
            std::string kind, name;
            if (!(words >> frame >> kind >> name) || (kind != "key-down" && kind != "key-up")) continue;
            while (_frame < frame) {
                step();
                eachFrame();
            }
            const KeyCode code = name == "right" ? KeyCode::KEY_RIGHT_ARROW
                                 : name == "left" ? KeyCode::KEY_LEFT_ARROW
                                 : name == "up"   ? KeyCode::KEY_UP_ARROW
                                                  : KeyCode::KEY_DOWN_ARROW;
            key(kind == "key-down", code, name == "right" ? "right" : name == "left" ? "left" : name == "up" ? "up" : "down");
            if (code == KeyCode::KEY_RIGHT_ARROW) _direction = kind == "key-down" ? 1 : 0;
            if (code == KeyCode::KEY_LEFT_ARROW) _direction = kind == "key-down" ? -1 : 0;
        }
    }

    void runTo(long long frame) {
        while (_frame < frame) step();
    }

    long long frame() const { return _frame; }
    const std::vector<std::string>& script() const { return _script; }

    void finish() {
        _script.push_back(std::to_string(_frame + 60) + " quit");
    }

private:
    void setDirection(int direction) {
        if (direction == _direction) return;
        if (_direction == 1) key(false, KeyCode::KEY_RIGHT_ARROW, "right");
        if (_direction == -1) key(false, KeyCode::KEY_LEFT_ARROW, "left");
        if (direction == 1) key(true, KeyCode::KEY_RIGHT_ARROW, "right");
        if (direction == -1) key(true, KeyCode::KEY_LEFT_ARROW, "left");
        _direction = direction;
    }

    void tap(KeyCode code, const char* name) {
        key(true, code, name);
        InputEvent up(InputEvent::Type::KEY_UP, code);
        _pending.push_back({_frame + 2, up});
        _script.push_back(std::to_string(_frame + 2) + " key-up " + name);
    }

    void key(bool down, KeyCode code, const char* name) {
        deliver(InputEvent(down ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP, code));
        _script.push_back(std::to_string(_frame) + (down ? " key-down " : " key-up ") + name);
    }

    void deliver(const InputEvent& event) { _router.deliver(event); }

    leapling::InputRouter& _router;
    long long _frame = 0;
    int _direction = 0;
    std::vector<std::pair<long long, InputEvent>> _pending;
    std::vector<std::string> _script;
};

struct Search {
    const Route* route;
    int moveFrames = 10;
    int depth = 2;  // 3 is five times slower; the bot looks 3 deep by itself where it stalls
    int jobs = 6;
};

// Distances along the open cells of the map (walls and floors are gone round, not through),
// one field per target cell, made on first use: a straight line would lead the bot into
// every dead end under a platform.
class Fields {
public:
    void load(const GameScene& level) {
        const engine::TileMap* map = level.getTileMap();
        _width = int(map->getMapSize().width);
        _height = int(map->getMapSize().height);
        _blocked.assign(size_t(_width * _height), false);
        _solid = _blocked;
        _plank = _blocked;
        for (const char* name : {"tileLayer", "hazardLayer"}) {
            const engine::TileMapLayer* layer = map->getLayer(name);
            if (!layer) continue;
            for (int y = 0; y < _height; ++y)
                for (int x = 0; x < _width; ++x)
                    if (layer->getTileGIDAt(engine::Vec2(float(x), float(y))) != 0) {
                        _blocked[size_t(y * _width + x)] = true;
                        if (std::string(name) == "tileLayer") _solid[size_t(y * _width + x)] = true;
                    }
        }
        // Planks and ladders are jumped through from below.
        if (const auto* group = map->getObjectGroup("interactionObjects"))
            for (const auto& object : group->getObjects())
                if (const std::string kind = engine::valueAsString(object, "name"); kind == "jump" || kind == "climb") {
                    const float scale = engine::Director::getInstance().getContentScaleFactor();
                    const float side = map->getTileSize().width;
                    const int x = int(engine::valueAsFloat(object, "x") * scale / side);
                    const int y = _height - 1 - int(engine::valueAsFloat(object, "y") * scale / side);
                    if (x >= 0 && x < _width && y >= 0 && y < _height) {
                        _blocked[size_t(y * _width + x)] = _solid[size_t(y * _width + x)] = false;
                        _plank[size_t(y * _width + x)] = true;
                    }
                }
    }

    double distance(double fromColumn, double fromRow, double toColumn, double toRow) {
        if (_width == 0) return std::hypot(fromColumn - toColumn, fromRow - toRow);
        const int tx = std::clamp(int(std::lround(toColumn)), 0, _width - 1);
        const int ty = std::clamp(int(std::lround(toRow)), 0, _height - 1);
        const std::vector<float>& field = fieldFor(tx, ty);
        const int fx = std::clamp(int(std::lround(fromColumn)), 0, _width - 1);
        const int fy = std::clamp(int(std::lround(fromRow)), 0, _height - 1);
        double best = field[size_t(fy * _width + fx)];
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = fx + dx, y = fy + dy;
            if (x >= 0 && x < _width && y >= 0 && y < _height) best = std::min(best, field[size_t(y * _width + x)] + 1.0);
        }
        if (best > 1e8) return std::hypot(fromColumn - toColumn, fromRow - toRow) + 1000;
        return best + 0.3 * std::hypot(fromColumn - toColumn, fromRow - toRow);
    }

    // Whether a fall from here lands on something solid: the first cell below the player's
    // body that is not open must be solid ground (not a hazard, not the bottom of the map).
    bool safeBelow(double column, double row) const {
        if (_width == 0) return true;
        const int r = std::max(0, int(std::floor(row + 0.5)));
        for (int x = int(std::floor(column + 0.05)); x <= int(std::floor(column + 0.95)); ++x) {
            if (x < 0 || x >= _width) continue;
            for (int y = r; y < _height; ++y) {
                const size_t at = size_t(y * _width + x);
                if (_solid[at] || _plank[at]) return true;
                if (_blocked[at]) break;  // a hazard
            }
        }
        return false;
    }

private:
    const std::vector<float>& fieldFor(int tx, int ty) {
        const int key = ty * _width + tx;
        auto found = _fields.find(key);
        if (found != _fields.end()) return found->second;
        std::vector<float> field(size_t(_width * _height), 1e9f);
        // Dijkstra; climbing a row costs more than falling one.
        using Item = std::pair<float, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        field[size_t(key)] = 0;
        open.push({0.f, key});
        while (!open.empty()) {
            const auto [d, at] = open.top();
            open.pop();
            if (d > field[size_t(at)]) continue;
            const int x = at % _width, y = at / _width;
            // Seen from the target: a step to the row below is a climb for the player.
            for (const auto& [dx, dy, cost] : {std::tuple{1, 0, 1.f}, {-1, 0, 1.f}, {0, 1, 1.6f}, {0, -1, 0.6f}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || nx >= _width || ny < 0 || ny >= _height) continue;
                const int n = ny * _width + nx;
                if (_blocked[size_t(n)] || d + cost >= field[size_t(n)]) continue;
                field[size_t(n)] = d + cost;
                open.push({d + cost, n});
            }
        }
        return _fields.emplace(key, std::move(field)).first->second;
    }

    int _width = 0, _height = 0;
    std::vector<bool> _blocked, _solid, _plank;
    std::map<int, std::vector<float>> _fields;
};

Fields fields;

double distanceTo(const GameState& state, double column, double row, int height) {
    const double here = state.x / TILE - 0.5;
    const double hereRow = height - state.y / TILE - 0.5;
    return fields.distance(here, hereRow, column, row);
}

bool inSweep(const Target& t, const Waypoint& point) {
    return std::fabs(t.column - point.column) <= point.sweep && std::fabs(t.row - point.row) <= point.rows;
}

bool owns(const Waypoint& point, const Target& t) {
    return std::find(point.owned.begin(), point.owned.end(), t.id) != point.owned.end();
}

// The nearest coin or enemy left of those the waypoint's sweep zone held at the start, or null:
// an enemy that walked or flew out of the zone is chased, not left behind for the flag.
const Route* route = nullptr;

const Target* sweepTarget(const GameState& state, const Waypoint& point, int height) {
    const Target* best = nullptr;
    double bestDistance = 0;
    // The last waypoint, the flag, takes whatever is left anywhere (enemies wander).
    const bool last = &point == &route->points.back();
    for (const Target& t : state.targets) {
        if (!last && !owns(point, t)) continue;
        const double d = distanceTo(state, t.column, t.row, height);
        if (!best || d < bestDistance) best = &t, bestDistance = d;
    }
    return best;
}

double distance(const GameState& state, const Waypoint& target, int height) {
    if (const Target* t = sweepTarget(state, target, height))
        return target.radius + distanceTo(state, t->column, t->row, height);
    return distanceTo(state, target.column, target.row, height);
}

bool passes(const GameState& state, const Waypoint& target, int height) {
    return distance(state, target, height) <= target.radius &&
           (target.coins < 0 || state.coins >= target.coins) && (target.kills < 0 || state.kills >= target.kills);
}

constexpr double RULED_OUT = -1e18;
constexpr int ROLLOUT_FRAMES = 36;

// The worth of a state reached from `start` with `next` the first waypoint still to pass.
double worth(const GameState& start, const GameState& state, size_t next, size_t passed, const Route& route) {
    if (state.lost || state.life < start.life) return RULED_OUT;
    // Sinking towards spikes or a bottomless gap: the life is lost later than the search sees.
    const double column = state.x / TILE - 0.5, row = route.height - state.y / TILE - 0.5;
    const double startRow = route.height - start.y / TILE - 0.5;
    if (row > startRow + 0.5 && !fields.safeBelow(column, row)) return RULED_OUT;
    // A win short of a coin or an enemy is a star lost for good.
    if (state.won) return state.coins == state.coinsTotal && state.kills == state.enemiesTotal ? 1e12 : RULED_OUT;
    double score = 1e4 * ((state.coins - start.coins) + (state.kills - start.kills) +
                          (start.enemyLife - state.enemyLife)) +
                   2e3 * double(passed);
    if (next < route.points.size()) score -= 10.0 * distance(state, route.points[next], route.height);
    return score;
}

// After a rollout: no life lost, and not sinking towards spikes or out of the map.
bool survived(const GameState& start, const GameState& later, const Search& search) {
    if (later.lost || later.life < start.life) return false;
    const double column = later.x / TILE - 0.5, row = search.route->height - later.y / TILE - 0.5;
    const double startRow = search.route->height - start.y / TILE - 0.5;
    return row <= startRow + 0.5 || fields.safeBelow(column, row);
}

// In a forked copy: plays `first`, then every continuation to the search depth (depth-first,
// each in its own fork), and returns the best worth found.
double explore(Game& game, const GameState& start, size_t next, size_t passed, int depthLeft,
               const Search& search) {
    const GameState state = readState();
    double best = worth(start, state, next, passed, *search.route);
    if (best == RULED_OUT || state.won) return best;
    if (depthLeft == 0) {
        // This copy of the game is thrown away: play on a little, keys as they are, to see a
        // fall or a hit that comes too late for the search.
        // Two ways on: keys as they are, and a jump now; the line is as good as the better.
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return best;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            game.tapJump();
            for (int i = 0; i < ROLLOUT_FRAMES; ++i) game.step();
            const bool survives = survived(start, readState(), search);
            (void)!write(pipeEnds[1], &survives, sizeof survives);
            _exit(0);
        }
        close(pipeEnds[1]);
        for (int i = 0; i < ROLLOUT_FRAMES; ++i) game.step();
        const bool survives = survived(start, readState(), search);
        bool jumpSurvives = false;
        if (read(pipeEnds[0], &jumpSurvives, sizeof jumpSurvives) != sizeof jumpSurvives) jumpSurvives = false;
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        if (!survives && !jumpSurvives) best -= 5e4;
        return best;
    }
    best = RULED_OUT;
    for (const Move& move : MOVES) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return best;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            game.apply(move, search.moveFrames);
            const GameState after = readState();
            size_t n = next, p = passed;
            while (n < search.route->points.size() && passes(after, search.route->points[n], search.route->height))
                ++n, ++p;
            const double value = explore(game, start, n, p, depthLeft - 1, search);
            (void)!write(pipeEnds[1], &value, sizeof value);
            _exit(0);
        }
        close(pipeEnds[1]);
        double value = RULED_OUT;
        if (read(pipeEnds[0], &value, sizeof value) != sizeof value) value = RULED_OUT;
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        if (value > best) best = value;
    }
    return best;
}

// Tries every first move in parallel forks; returns the index of the best one, -1 when all fail.
int chooseMove(Game& game, size_t next, const Search& search, double& bestValue) {
    const GameState start = readState();
    std::vector<double> values(MOVES.size(), RULED_OUT);
    std::vector<std::pair<pid_t, int>> running;  // pid, read end
    std::vector<size_t> order;
    size_t launched = 0;
    std::vector<int> readEnds(MOVES.size(), -1);
    std::vector<pid_t> pids(MOVES.size(), -1);
    auto collect = [&](size_t i) {
        double value = RULED_OUT;
        if (read(readEnds[i], &value, sizeof value) != sizeof value) value = RULED_OUT;
        close(readEnds[i]);
        waitpid(pids[i], nullptr, 0);
        values[i] = value;
    };
    size_t collected = 0;
    while (collected < MOVES.size()) {
        while (launched < MOVES.size() && launched - collected < static_cast<size_t>(search.jobs)) {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0) return -1;
            const pid_t child = fork();
            if (child == 0) {
                close(pipeEnds[0]);
                game.apply(MOVES[launched], search.moveFrames);
                const GameState after = readState();
                size_t n = next, p = 0;
                while (n < search.route->points.size() &&
                       passes(after, search.route->points[n], search.route->height))
                    ++n, ++p;
                const double value = explore(game, start, n, p, search.depth - 1, search);
                (void)!write(pipeEnds[1], &value, sizeof value);
                _exit(0);
            }
            close(pipeEnds[1]);
            readEnds[launched] = pipeEnds[0];
            pids[launched] = child;
            ++launched;
        }
        collect(collected++);
    }
    int best = -1;
    for (size_t i = 0; i < MOVES.size(); ++i)
        if (values[i] > RULED_OUT && (best < 0 || values[i] > values[best])) best = static_cast<int>(i);
    bestValue = best >= 0 ? values[best] : RULED_OUT;
    return best;
}

constexpr long long CHECKPOINT_FRAMES = 300;
constexpr long long STALL_FRAMES = 1200;  // nothing taken nor passed for this long: this way failed

// A point the search can come back to. branch() forks: in the child it returns true, and the
// child searches on the way variant() gives; the parent waits, starts the next way when the
// child failed, and returns false with `won` set once one won or every way failed.
class Checkpoint {
public:
    bool branch(long long frame, bool& won) {
        for (int way = 0; way < WAYS; ++way) {
            if (way > 0)
                std::cerr << "back to frame " << frame << ": searching again, way " << way + 1 << " of " << WAYS
                          << "\n";
            const pid_t child = fork();
            if (child < 0 && way == 0) return true;  // no fork: search on without a way back
            if (child < 0) break;
            if (child == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);  // a bot stopped from outside takes its children along
                _way = way;
                _first = false;
                _searching = true;  // the parent stopped searching while it waited for the way before
                return true;
            }
            _searching = false;
            int status = 0;
            waitpid(child, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                won = true;
                return false;
            }
            if (WIFSIGNALED(status))
                std::cerr << "the try from frame " << frame << " died of signal " << WTERMSIG(status) << "\n";
        }
        won = false;
        return false;
    }

    // The first way is the one asked for; then shorter moves (other timings); then longer
    // moves, three deep (a look further ahead).
    Search variant(const Search& asked) const {
        Search search = asked;
        if (_way == 1) search.moveFrames = std::max(4, asked.moveFrames * 2 / 3);
        if (_way == 2) {
            search.moveFrames = asked.moveFrames * 3 / 2;
            search.depth = std::max(3, asked.depth);
        }
        return search;
    }

    bool searching() const { return _searching; }
    bool first() const { return _first; }

private:
    static constexpr int WAYS = 3;
    int _way = 0;
    bool _first = true, _searching = true;
};

// The waypoints a failed search's script got past, from its first line (0 without one).
int passedIn(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line)) return 0;
    const size_t at = line.find("past waypoint ");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 14);
}

bool readRoute(const std::string& file, Route& route, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "height") {
            words >> route.height;
            continue;
        }
        if (word != "goto") {
            error = file + ":" + std::to_string(number) + ": expected 'height' or 'goto', not '" + word + "'";
            return false;
        }
        Waypoint point;
        if (!(words >> point.column >> point.row)) {
            error = file + ":" + std::to_string(number) + ": goto needs a column and a row";
            return false;
        }
        while (words >> word) {
            const size_t eq = word.find('=');
            const std::string name = word.substr(0, eq);
            const double value = eq == std::string::npos ? 0 : std::atof(word.c_str() + eq + 1);
            if (name == "r") point.radius = value;
            else if (name == "coins") point.coins = static_cast<int>(value);
            else if (name == "kills") point.kills = static_cast<int>(value);
            else if (name == "sweep") point.sweep = value;
            else if (name == "rows") point.rows = value;
            else {
                error = file + ":" + std::to_string(number) + ": unknown '" + word + "'";
                return false;
            }
        }
        route.points.push_back(point);
    }
    if (route.height <= 0) error = file + ": needs 'height ROWS'";
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::string resources, routeFile, outFile, levelText, levelFile, window = "1280x720", prefix;
    Search search;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--resources") resources = value;
        else if (name == "--level") levelText = value;
        else if (name == "--level-file") levelFile = value;
        else if (name == "--route") routeFile = value;
        else if (name == "--out") outFile = value;
        else if (name == "--jobs") search.jobs = std::atoi(value.c_str());
        else if (name == "--depth") search.depth = std::atoi(value.c_str());
        else if (name == "--move") search.moveFrames = std::atoi(value.c_str());
        else if (name == "--window") window = value;
        else if (name == "--prefix") prefix = value;
    }
    const size_t colon = levelText.find(':');
    if (resources.empty() || routeFile.empty() || outFile.empty() ||
        (colon == std::string::npos) == levelFile.empty()) {
        std::cerr << "usage: levelbot --resources DIR --level W:L|--level-file MAP --route FILE --out SCRIPT "
                     "[--jobs N] [--depth D] [--move FRAMES] [--window 1280x720|480x320] [--prefix SCRIPT]\n";
        return 2;
    }
    Route route;
    std::string error;
    if (!readRoute(routeFile, route, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    search.route = &route;
    ::route = &route;

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // No audio: the mixer's thread would not survive the forks, and sound never changes play.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto dataDir = std::filesystem::temp_directory_path() / ("levelbot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    engine::SettingsStore::setPath((dataDir / "settings.db").string());
    engine::FileUtils::getInstance().addSearchPath(resources);
    leapling::LaunchOptions launch;
    launch.resources = resources;
    launch.dataDir = dataDir.string();
    launch.headless = true;
    if (levelFile.empty()) {
        launch.world = std::atoi(levelText.c_str());
        launch.level = std::atoi(levelText.c_str() + colon + 1);
    }
    launch.levelFile = levelFile;
    auto application = leapling::createGameApplication(launch);
    // Ctrl-C or a timeout stops the bot and, through their parent-death signal, its forks.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    const int width = std::atoi(window.c_str()), height = std::atoi(window.c_str() + window.find('x') + 1);
    TILE = width >= 1280 ? 128.0 : 32.0;
    auto renderer = engine::Renderer::createOffscreen(width, height);
    engine::Director::getInstance().setFrameSize(engine::Size(float(width), float(height)));
    application->setOpenURLEnabled(false);
    if (!application->applicationDidFinishLaunching() || !leapling::launchError().empty()) {
        std::cerr << "the level does not start: " << leapling::launchError() << "\n";
        return 1;
    }
    leapling::InputRouter router(application.get());
    Game game(router);
    game.runTo(FIRST_INPUT_FRAME);
    if (const GameScene* level = GameScene::getRunningLevel()) fields.load(*level);

    GameState state = readState();
    // Each coin and enemy belongs to the first waypoint whose zone holds it at the start; one no
    // zone holds goes to the nearest waypoint, so that it is not left to luck.
    for (const Target& t : state.targets) {
        if (route.points.empty()) break;
        auto owner = std::find_if(route.points.begin(), route.points.end(),
                                  [&](const Waypoint& p) { return p.sweep > 0 && inSweep(t, p); });
        if (owner == route.points.end()) {
            owner = route.points.begin();
            for (auto p = route.points.begin(); p != route.points.end(); ++p)
                if (std::hypot(p->column - t.column, p->row - t.row) <
                    std::hypot(owner->column - t.column, owner->row - t.row))
                    owner = p;
            std::cerr << "no waypoint sweeps the coin or enemy at column " << t.column << ", row " << t.row
                      << "; the one at column " << owner->column << ", row " << owner->row << " takes it\n";
        }
        owner->owned.push_back(t.id);
    }

    // The waypoints an earlier script passed stay passed: the search goes on from the next one,
    // not back to the start for the first.
    size_t next = 0;
    if (!prefix.empty()) {
        game.replay(prefix, [&] {
            const GameState now = readState();
            while (next < route.points.size() && passes(now, route.points[next], route.height)) ++next;
        });
        state = readState();
        std::cerr << "frame " << game.frame() << ": the prefix passed " << next << " of " << route.points.size()
                  << " waypoints (coins " << state.coins << ", enemies " << state.kills
                  << ", life " << state.life << ")\n";
    }

    // The search is greedy, and a greedy move can lead to where every line loses a life or a
    // wandering enemy is out of reach. So every few waypoints the process forks: the child
    // searches on, and when it fails the parent searches again from there another way; when
    // every way fails, the parent fails too and the checkpoint before it tries again.
    Checkpoint checkpoint;
    bool won = false;
    const bool searching = checkpoint.branch(game.frame(), won);
    if (searching) {
        long long lastProgress = game.frame();
        long long lastCheckpoint = game.frame();
        while (!state.won) {
            double value = 0;
            const Search now0 = checkpoint.variant(search);
            Search now = now0;
            // Stalled: look further ahead until something is taken or a waypoint passed.
            now.depth = std::min(std::max(3, now.depth), now.depth + int((game.frame() - lastProgress) / 600));
            int move = chooseMove(game, next, now, value);
            if (move < 0 && now.depth < 3) {
                // Every short line loses: look further ahead before giving up (past 3 moves the
                // search grows too slow to help; going back to a checkpoint does better).
                Search deeper = now;
                deeper.depth = 3;
                move = chooseMove(game, next, deeper, value);
            }
            if (move < 0) {
                std::cerr << "stuck at frame " << game.frame() << ", column " << state.x / TILE - 0.5 << ", row "
                          << route.height - state.y / TILE - 0.5 << " towards waypoint " << next + 1
                          << ": every move loses a life\n";
                break;
            }
            const int takenBefore = state.coins + state.kills + state.enemyLife;
            game.apply(MOVES[move], now0.moveFrames);
            state = readState();
            if (state.coins + state.kills + state.enemyLife != takenBefore) lastProgress = game.frame();
            bool passed = false;
            while (next < route.points.size() && passes(state, route.points[next], route.height)) {
                std::cerr << "frame " << game.frame() << ": passed waypoint " << next + 1 << " of "
                          << route.points.size() << " (coins " << state.coins << ", enemies " << state.kills
                          << ")\n";
                ++next;
                lastProgress = game.frame();
                passed = true;
            }
            if (game.frame() % 300 < now0.moveFrames)
                std::cerr << "frame " << game.frame() << ": at column " << state.x / TILE - 0.5 << ", row "
                          << route.height - state.y / TILE - 0.5 << " towards waypoint " << next + 1 << "\n";
            if (game.frame() - lastProgress > STALL_FRAMES) {
                std::cerr << "no progress for " << STALL_FRAMES / 60 << " s at column " << state.x / TILE - 0.5 << ", row "
                          << route.height - state.y / TILE - 0.5 << " towards waypoint " << next + 1 << "\n";
                for (const Target& t : state.targets)
                    std::cerr << "  still to take: column " << t.column << ", row " << t.row
                              << (next < route.points.size() && owns(route.points[next], t) ? " (in this sweep)"
                                                                                             : "")
                              << "\n";
                break;
            }
            if (passed && !state.won && game.frame() - lastCheckpoint >= CHECKPOINT_FRAMES) {
                lastCheckpoint = game.frame();
                if (!checkpoint.branch(game.frame(), won)) break;
            }
        }
        if (checkpoint.searching()) {
            won = state.won;
            game.finish();
            // The furthest failed search leaves its script too: --prefix goes on from it once the
            // map is fixed there.
            const std::string file = won ? outFile : outFile + ".failed";
            if (won || int(next) > passedIn(file)) {
                std::ofstream out(file);
                if (won)
                    out << "# Winning input found by tools/levelbot from ";
                else
                    out << "# Input past waypoint " << next << ", where the search failed, found by tools/levelbot from ";
                out << std::filesystem::path(routeFile).filename().string()
                    << "; a fresh data folder, the default 1280x720 window, "
                    << (levelFile.empty() ? "--level " + levelText : "--level-file " + levelFile) << ".\n";
                for (const std::string& line : game.script()) out << line << "\n";
            }
            std::cerr << (won ? "won" : "not won") << " at frame " << game.frame() << ": coins " << state.coins
                      << ", enemies " << state.kills << ", life " << state.life << "\n";
        }
        // A checkpoint's child hands its verdict to its parent; only the first process goes on.
        if (!checkpoint.first()) _exit(won ? 0 : 1);
    }
    if (won) std::filesystem::remove(outFile + ".failed");
    engine::Director::getInstance().reset();
    application.reset();
    renderer.reset();
    SDL_Quit();
    std::filesystem::remove_all(dataDir);
    return won ? 0 : 1;
}
