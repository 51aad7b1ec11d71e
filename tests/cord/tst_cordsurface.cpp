// SPDX-License-Identifier: MIT
#include "cordsurface.h"
#include "cordunrolled.h"

#include <QTest>

#include <cmath>
#include <set>

Q_DECLARE_METATYPE(Twist)
Q_DECLARE_METATYPE(Lean)

namespace {

constexpr double Circumference = CordSurface::Circumference;

// The spiral starter: the top pair and the bottom pair in one colour.
const std::set<int> SpiralThreads{1, 2, 9, 10};

// From a to b the short way round the unrolled cord, in its units.
double RoundDistance(double a, double b) { return std::remainder(b - a, Circumference); }

// The mean place round the cord of the spiral's stitches in a round that lie
// within a quarter turn of 'near': one stripe's place in that round.
double StripeIn(const BraidSimulation& braid, int round, double near, Twist twist)
{
    double sum = 0;
    int count = 0;
    for (const Stitch& stitch : braid.Stitches())
        if (stitch.step / CordSurface::MovesPerRound == round
            && SpiralThreads.contains(stitch.thread))
            if (const double d = RoundDistance(near, UnrolledStitchCentre(stitch, twist).x());
                std::abs(d) < Circumference / 4)
                sum += d, ++count;
    return count ? std::fmod(near + sum / count + 2 * Circumference, Circumference) : -1;
}

// How far one stripe of the spiral goes round the cord in the repeat, in
// turns, from the oldest round to the newest (up the cord, toward the disk)
// and on to the oldest again, where the repeat closes: positive to the
// viewer's right. Followed round by round from where it was.
double StripeTurnsUpTheCord(Twist twist)
{
    const BraidSimulation& braid = CordSurface::Repeat(twist);
    const int rounds = braid.StepCount() / CordSurface::MovesPerRound;
    Stitch first;
    for (const Stitch& stitch : braid.Stitches())
        if (SpiralThreads.contains(stitch.thread) && !first.IsStitch())
            first = stitch;
    double at = StripeIn(braid, 0, UnrolledStitchCentre(first, twist).x(), twist);
    double travelled = 0;
    for (int round = 1; round <= rounds; ++round) {
        const double next = StripeIn(braid, round % rounds, at, twist);
        if (next < 0)
            return 0;
        travelled += RoundDistance(at, next);
        at = next;
    }
    return travelled / Circumference;
}

}  // namespace

class TestCordSurface : public QObject {
    Q_OBJECT

private slots:
    void factsOfTheRepeat_data();
    void factsOfTheRepeat();
    void sStripIsTheMirrorOfZ();
};

// What the simulated braid shows on the drawn cord, for each twist: how every
// stitch leans, and how the spiral's stripes run, once round in the repeat.
void TestCordSurface::factsOfTheRepeat_data()
{
    QTest::addColumn<Twist>("twist");
    QTest::addColumn<int>("moves");  // in one repeat
    QTest::addColumn<Lean>("lean");  // of every stitch
    QTest::addColumn<double>("stripeTurns");
    QTest::newRow("Z") << Twist::Z << 128 << Lean::UpToTheLeft << 1.0;
    QTest::newRow("S") << Twist::S << 128 << Lean::UpToTheRight << -1.0;
}

void TestCordSurface::factsOfTheRepeat()
{
    QFETCH(Twist, twist);
    QFETCH(int, moves);
    QFETCH(Lean, lean);
    QFETCH(double, stripeTurns);
    const BraidSimulation& braid = CordSurface::Repeat(twist);
    QCOMPARE(braid.StepCount(), moves);
    QCOMPARE(CordSurface::RoundLines(twist).size(), std::size_t(moves / 8 + 1));
    for (const Stitch& stitch : braid.Stitches())
        QVERIFY(stitch.lean == lean);
    const double turns = StripeTurnsUpTheCord(twist);
    QVERIFY2(std::abs(turns - stripeTurns) < 1e-6, qPrintable(QString::number(turns)));
}

// On the unrolled strip, each S stitch lies where the Z stitch of the same
// move lies mirrored across the strip's middle, in the mirrored thread's
// place, at the same height.
void TestCordSurface::sStripIsTheMirrorOfZ()
{
    const BraidSimulation& z = CordSurface::Repeat(Twist::Z);
    const BraidSimulation& s = CordSurface::Repeat(Twist::S);
    QCOMPARE(s.Stitches().size(), z.Stitches().size());
    for (std::size_t i = 0; i < z.Stitches().size(); ++i) {
        const QPointF zAt = UnrolledStitchCentre(z.Stitches()[i], Twist::Z);
        const QPointF sAt = UnrolledStitchCentre(s.Stitches()[i], Twist::S);
        QVERIFY(std::abs(RoundDistance(sAt.x(), Circumference - zAt.x())) < 1e-9);
        QCOMPARE(sAt.y(), zAt.y());
    }
}

QTEST_APPLESS_MAIN(TestCordSurface)
#include "tst_cordsurface.moc"
