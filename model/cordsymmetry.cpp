// SPDX-License-Identifier: MIT
#include "cordsymmetry.h"

#include "cordround.h"
#include "cordsymmetrysearch.h"

#include <algorithm>
#include <set>

namespace {

int Wrap(int value, int period) { return ((value % period) + period) % period; }

}  // namespace

StitchPlace MovedPlace(const CordMotion& motion, int step, int column)
{
    const int sign = motion.endForEnd ? -1 : 1;
    return {sign * step + motion.steps, Wrap(sign * column + motion.columns, CordColumns)};
}

std::vector<Stitch> RepeatStitches(const BraidSimulation& braid)
{
    const int repeat = StitchRepeatSteps(braid);
    std::vector<Stitch> stitches;
    for (const Stitch& stitch : braid.Stitches())
        if (repeat > 0 && stitch.step >= repeat && stitch.step < 2 * repeat)
            stitches.push_back(stitch);
    return stitches;
}

// Turned end for end, step s goes to 3·repeat - 1 + d - s: the repeat read
// lands within the braid's first three repeats for every d below a repeat.
std::vector<CordMotion> MotionsWithinRepeat(const BraidSimulation& braid)
{
    const int repeat = StitchRepeatSteps(braid);
    std::vector<CordMotion> motions;
    for (int steps = 0; steps < repeat; ++steps)
        for (int columns = 0; columns < CordColumns; ++columns) {
            motions.push_back({steps, columns, false});
            motions.push_back({3 * repeat - 1 + steps, columns, true});
        }
    return motions;
}

std::optional<ThreadPermutation> ThreadMapOfMotion(const BraidSimulation& braid,
                                                   const CordMotion& motion)
{
    ThreadPermutation map{};
    const std::vector<Stitch> stitches = RepeatStitches(braid);
    if (stitches.empty())
        return std::nullopt;
    for (const Stitch& stitch : stitches) {
        const StitchPlace place = MovedPlace(motion, stitch.step, stitch.column);
        const Stitch onto = braid.StitchAt(place.step, place.column);
        int& mapped = map[stitch.thread - 1];
        if (!onto.IsStitch() || (mapped != 0 && mapped != onto.thread))
            return std::nullopt;
        mapped = onto.thread;
    }
    const std::set<int> images(map.begin(), map.end());
    if (images.size() != ThreadCount || images.count(0) != 0)
        return std::nullopt;
    return map;
}

ThreadPermutation IdentityPermutation()
{
    ThreadPermutation identity{};
    for (int thread = 1; thread <= ThreadCount; ++thread)
        identity[thread - 1] = thread;
    return identity;
}

ThreadPermutation Composed(const ThreadPermutation& p, const ThreadPermutation& q)
{
    ThreadPermutation result{};
    for (int thread = 1; thread <= ThreadCount; ++thread)
        result[thread - 1] = p[q[thread - 1] - 1];
    return result;
}

namespace {

// Every product of the generators, the identity included.
std::vector<ThreadPermutation> GroupOf(const std::vector<ThreadPermutation>& generators)
{
    std::set<ThreadPermutation> group{IdentityPermutation()};
    std::vector<ThreadPermutation> waiting{IdentityPermutation()};
    while (!waiting.empty()) {
        const ThreadPermutation element = waiting.back();
        waiting.pop_back();
        for (const ThreadPermutation& generator : generators)
            if (const ThreadPermutation product = Composed(generator, element);
                group.insert(product).second)
                waiting.push_back(product);
    }
    return {group.begin(), group.end()};
}

void AddOnce(std::vector<ThreadPermutation>& list, const ThreadPermutation& map)
{
    if (std::find(list.begin(), list.end(), map) == list.end())
        list.push_back(map);
}

}  // namespace

CordSymmetries FindCordSymmetries(const BraidSimulation& braid)
{
    CordSymmetries found;
    for (const CordMotion& motion : MotionsWithinRepeat(braid))
        if (const auto map = ThreadMapOfMotion(braid, motion))
            AddOnce(motion.endForEnd ? found.endForEnd : found.alongAndRound, *map);
    std::vector<ThreadPermutation> generators = found.alongAndRound;
    generators.insert(generators.end(), found.endForEnd.begin(), found.endForEnd.end());
    found.group = GroupOf(generators);
    return found;
}
