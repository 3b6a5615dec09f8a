// The extended type's operations where the sign of a zero or the last bit is easy to get wrong.
// Expected results are the IEEE rules for rounding to nearest.
#include <gtest/gtest.h>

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

} // namespace
