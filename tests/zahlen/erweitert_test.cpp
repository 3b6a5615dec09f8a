// The extended type's operations where the sign of a zero or the last bit is easy to get wrong.
// Expected results are the IEEE rules for rounding to nearest.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "gemeinsam/testhilfen.h"
#include "zahlen/gleitkomma.h"

namespace {

using gleitkomma::aus;
using gleitkomma::erweitert;

bool negativ(const erweitert& wert) { return wert.backend().sign(); }

TEST(Erweitert, NullMinusNullIstPositivGleichWieDieOperandenEntstehen)
{
    const erweitert null = aus(0.0);
    const erweitert dreihundert = aus(300);
    // The right operand once as a named value, once as a temporary of each operation.
    const erweitert benannt = dreihundert * null;
    EXPECT_FALSE(negativ(null - benannt));
    EXPECT_FALSE(negativ(null - dreihundert * null));
    EXPECT_FALSE(negativ(null - (dreihundert * null) / aus(7)));
    EXPECT_FALSE(negativ(null - (null + null)));
    EXPECT_FALSE(negativ(null - (null - null)));
    // -0 - (+0) is -0, and +0 - (-0) is +0, whatever the right operand is.
    EXPECT_TRUE(negativ(aus(-0.0) - dreihundert * null));
    EXPECT_FALSE(negativ(null - dreihundert * aus(-0.0)));
}

TEST(Erweitert, DifferenzMitTemporaeremRechtemOperandenIstADiffB)
{
    const erweitert a = aus(1.5);
    EXPECT_EQ(static_cast<double>(a - aus(0.25) * aus(2.0)), 1.0);
    EXPECT_EQ(static_cast<double>(aus(0.25) * aus(2.0) - a), -1.0);
}

TEST(Erweitert, GanzeZahlenWieDieBibliothekSieBildet)
{
    // The library's own conversion from int is the model; the sign and every bit must agree.
    for (const int i : {0, 1, -1, 2, 3, 600, -16, 616, 1 << 30, INT_MAX, INT_MIN, INT_MIN + 1, -(1 << 29) - 7}) {
        SCOPED_TRACE(i);
        const erweitert bibliothek(i);
        const erweitert eigen = aus(i);
        EXPECT_EQ(eigen, bibliothek);
        EXPECT_EQ(negativ(eigen), negativ(bibliothek));
        EXPECT_EQ(eigen.backend().exponent(), bibliothek.backend().exponent());
    }
}

TEST(Erweitert, KleineGanzzahlNurFuerGanzeUnterZweiHochDreissig)
{
    const erweitert unendlich = std::numeric_limits<erweitert>::infinity();
    struct Fall {
        erweitert wert;
        std::optional<int> erwartet;
    };
    const Fall faelle[] = {
        {aus(0.0), 0},
        {aus(-0.0), 0},
        {aus(1.0), 1},
        {aus(-16.0), -16},
        {aus(616.0), 616},
        {aus(1073741823.0), 1073741823}, // 2^30 - 1
        {aus(-1073741823.0), -1073741823},
        {aus(1073741824.0), std::nullopt}, // 2^30
        {aus(0.5), std::nullopt},
        {aus(-1.5), std::nullopt},
        {aus(600.25), std::nullopt},
        {aus(1e300), std::nullopt},
        {unendlich, std::nullopt},
        {-unendlich, std::nullopt},
        {std::numeric_limits<erweitert>::quiet_NaN(), std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        EXPECT_EQ(gleitkomma::kleineganzzahl(f.wert), f.erwartet);
    }
}

} // namespace
