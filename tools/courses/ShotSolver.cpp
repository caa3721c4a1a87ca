/*
 * Solve() clears the previous result and hands over to Search() or SolveOneShot(). Both turn an
 * angle, a value and a frame into a rounded stroke with StrokeAt() and play it with Probe(), which
 * counts it in result_. Search() recurses over resting points and keeps the strokes taken so far
 * in path_, while Expand() supplies its candidates sorted best first. The one simulator is shared
 * by all of this, so each probe sets the moment and the ball anew before its shot.
 */
#include "tools/courses/ShotSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace golf::courses {

namespace {

double Round(double v, double scale) { return std::round(v * scale) / scale; }

// Zero degrees points along +z and 90 along +x, so StrokeAt() gets the direction back with sine
// for x and cosine for z.
float AngleTo(const eng::Vector3& from, const eng::Vector3& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * eng::kRad2Deg;
}

// Shot values tried from a resting point.
std::vector<float> Values(float from, float to, float step) {
    std::vector<float> v;
    // The slack keeps accumulated float error from dropping the end value: 0.04 to 1.0 by 0.03 is
    // meant to end on 1.0.
    for (float x = from; x <= to + 1e-4f; x += step) v.push_back(x);
    return v;
}

// Angles towards each target with a fan of offsets, without near-repeats.
std::vector<float> Fan(const eng::Vector3& from, const std::vector<eng::Vector3>& targets,
                       std::initializer_list<float> offsets, float minGap) {
    std::vector<float> angles;
    for (const eng::Vector3& t : targets)
        for (float off : offsets) {
            const float a = AngleTo(from, t) + off;
            bool near = false;
            for (float b : angles) {
                // The remainder wraps the difference into -180..180, so 179 and -179 count as 2
                // degrees apart, not 358. The angle found first wins, so earlier targets and
                // smaller offsets take precedence.
                float d = std::fabs(std::remainder(a - b, 360.0f));
                near = near || d < minGap;
            }
            if (!near) angles.push_back(a);
        }
    return angles;
}

constexpr int kWaitFrames[] = {18, 66};  // moments tried after a stop when elements move

}  // namespace

ShotSolver::ShotSolver(const CourseData& course, ShotSimulator& sim) : course_(course), sim_(sim), route_(course) {
    for (const ElementData& e : course.elements)
        timeDependent_ = timeDependent_ || std::holds_alternative<MovingPlatformData>(e.settings) ||
                         std::holds_alternative<RotateObjectData>(e.settings);
}

SolutionStroke ShotSolver::StrokeAt(float angleDegrees, float value, int64_t frame) const {
    // Rounded as the file keeps them, so the search plays exactly what a replay will.
    const double a = double(angleDegrees) * eng::kDeg2Rad;
    SolutionStroke s;
    s.direction = {float(Round(std::sin(a), 1e6)), 0, float(Round(std::cos(a), 1e6))};
    // Clamping matters for Window(), which raises a value by up to 3 %: a full shot of 1.0 would
    // otherwise become 1.03.
    s.value = float(Round(std::clamp(value, 0.0f, 1.0f), 1e4));
    s.at = Round(double(frame) * double(sim_.frameTime()), 1e6);
    return s;
}

ShotResult ShotSolver::Probe(const State& from, int64_t frame, const SolutionStroke& stroke) {
    ++result_.probes;
    if (timeDependent_) {
        // WaitUntil() cannot go back in time, so a fresh hole is needed to bring the moving
        // elements to where they are at this frame. Without such elements only the place in the
        // step cycle matters, and the world is reused.
        sim_.Reset();
        sim_.WaitUntil(double(frame) * sim_.frameTime());
    } else {
        sim_.AlignTo(frame);
    }
    sim_.PlaceBall(from.ball);
    return sim_.Play({stroke.direction, stroke.value});
}

// Returns every trial, failures included, lowest score first. Putts aim at the cup alone, with a
// narrower fan and finer value steps.
std::vector<ShotSolver::Trial> ShotSolver::Expand(const State& from, bool putts) {
    std::vector<Trial> trials;
    const int k = route_.TileOf(from.ball);
    std::vector<eng::Vector3> targets;
    const eng::Vector3 cup = route_.points().back();
    // A negative tile index means the ball is on no route tile; the cup is then the only target.
    if (k >= 0) targets = route_.Ahead(k, 2);
    targets.push_back(cup);
    const std::vector<float> angles = putts ? Fan(from.ball, {cup}, {0, -2, 2, -4, 4, -7, 7, -11, 11}, 1)
                                            : Fan(from.ball, targets, {0, -4, 4, -9, 9, -16, 16, -25, 25}, 2.5f);
    const std::vector<float> values = Values(0.03f, 1.0f, putts ? 0.03f : 0.05f);
    std::vector<int64_t> frames{from.frame};
    if (timeDependent_) {
        frames.clear();
        for (int w : kWaitFrames) frames.push_back(from.frame + w);
    }
    for (int64_t frame : frames)
        for (float a : angles)
            for (float v : values) {
                Trial t;
                t.stroke = StrokeAt(a, v, frame);
                t.result = Probe(from, frame, t.stroke);
                // The next stroke starts from the frame in which this one ended: a shot of 2.5 s
                // at 1/60 s per frame adds 150. Rounding absorbs the error of the floating-point
                // division.
                t.next.frame = frame + std::llround((t.result.endTime - t.result.shotTime) / sim_.frameTime());
                t.next.ball = t.result.position;
                switch (t.result.outcome) {
                    case ShotOutcome::Holed:
                        t.score = -1;
                        break;
                    case ShotOutcome::Rested:
                        t.score = route_.Remaining(t.result.position);
                        break;
                    default:
                        // Out of bounds and timed out both land here. Infinity is never below the
                        // limit in Search(), so such a trial is never searched from.
                        t.score = std::numeric_limits<float>::infinity();
                }
                t.next.remaining = t.score;
                trials.push_back(t);
            }
    // Stable, so among equal scores the earlier frame, then the earlier angle, then the lower
    // value stays in front.
    std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.score < b.score; });
    return trials;
}

// On success path_ holds the whole sequence of strokes; on failure it is as the caller left it.
// The expansion budget is shared by the whole search, not counted per branch.
bool ShotSolver::Search(const State& from, int depth) {
    if (expansions_ >= settings_.maxExpansions) return false;
    ++expansions_;
    // Depth counts from 0, so with two strokes allowed depth 1 is the last; it must hole out,
    // hence putts only.
    const bool last = depth + 1 == settings_.maxStrokes;
    const std::vector<Trial> trials = Expand(from, last || from.remaining < 2.5f);
    if (depth == 0)
        for (const Trial& t : trials)
            result_.holedFromTee = result_.holedFromTee || t.result.outcome == ShotOutcome::Holed;
    if (!trials.empty() && trials.front().result.outcome == ShotOutcome::Holed) {
        path_.push_back(trials.front().stroke);
        return true;
    }
    if (last) return false;
    // The best few resting points that are really further on, not three rolls into the same corner.
    std::vector<const Trial*> picks;
    for (const Trial& t : trials) {
        // The trials are sorted, so the first one that gains too little ends the loop: with 10
        // remaining, a rest must score below 9.6.
        if (picks.size() == 3 || !(t.score < from.remaining - 0.4f)) break;
        bool same = false;
        for (const Trial* p : picks) same = same || eng::Distance(p->next.ball, t.next.ball) < 0.5f;
        if (!same) picks.push_back(&t);
    }
    // The picks point into trials, which must stay alive and unchanged until the recursion is
    // over.
    for (const Trial* t : picks) {
        path_.push_back(t->stroke);
        if (Search(t->next, depth + 1)) return true;
        path_.pop_back();
    }
    return false;
}

int ShotSolver::Window(const SolutionStroke& stroke) {
    const float a0 = std::atan2(stroke.direction.x, stroke.direction.z) * eng::kRad2Deg;
    const int64_t frame = std::llround(stroke.at / sim_.frameTime());
    // Probe() reads only the ball from this state, so the remaining distance can stay 0.
    const State tee{sim_.tee(), frame, 0};
    int holed = 0;
    for (float da : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
        for (float dv : {-0.03f, -0.015f, 0.0f, 0.015f, 0.03f}) {
            // The value offset is relative: 0.5 is tried from 0.485 to 0.515. The centre of the
            // grid is the stroke itself, so it counts among the 25.
            const SolutionStroke s = StrokeAt(a0 + da, stroke.value * (1 + dv), frame);
            holed += Probe(tee, frame, s).outcome == ShotOutcome::Holed;
        }
    return holed;
}

bool ShotSolver::SolveOneShot(const SolverSettings& settings) {
    const State tee{sim_.tee(), 0, route_.Remaining(sim_.tee())};
    std::vector<eng::Vector3> targets(route_.points().begin() + 1, route_.points().end());
    const std::vector<float> angles = Fan(tee.ball, targets, {0, -1.5f, 1.5f, -3, 3, -5, 5, -8, 8, -12, 12}, 0.7f);
    const std::vector<int64_t> frames = timeDependent_ ? std::vector<int64_t>{0, 30, 60, 90} : std::vector<int64_t>{0};
    int best = -1;
    SolutionStroke bestStroke;
    constexpr int kGoodEnough = 15;
    for (int64_t frame : frames)
        for (float a : angles)
            for (float v : Values(0.04f, 1.0f, 0.03f)) {
                // This leaves only the value loop, but best stays high, so the outer loops run out
                // without another probe.
                if (best >= kGoodEnough) break;
                const SolutionStroke s = StrokeAt(a, v, frame);
                if (Probe(tee, frame, s).outcome != ShotOutcome::Holed) continue;
                const int window = Window(s);
                // Only a strictly larger window replaces the best, so a tie keeps the stroke found
                // earlier.
                if (window > best) best = window, bestStroke = s;
            }
    if (best < settings.minWindow) {
        result_.failure = best < 0 ? "no tee shot holes out"
                                   : "the best hole-in-one has a window of " + std::to_string(best) + " of 25";
        return false;
    }
    result_.solution.strokes = {bestStroke};
    result_.solution.window = best;
    return true;
}

SolveResult ShotSolver::Solve(const SolverSettings& settings) {
    settings_ = settings;
    result_ = SolveResult{};
    result_.solution.frameTime = sim_.frameTime();
    path_.clear();
    expansions_ = 0;
    sim_.Reset();
    if (settings.oneShot) {
        result_.solved = SolveOneShot(settings);
        return result_;
    }
    const State tee{sim_.tee(), 0, route_.Remaining(sim_.tee())};
    result_.solved = Search(tee, 0);
    if (result_.solved)
        result_.solution.strokes = path_;
    else
        result_.failure = "no solution in " + std::to_string(settings.maxStrokes) + " strokes after " +
                          std::to_string(expansions_) + " resting points";
    return result_;
}

}  // namespace golf::courses
