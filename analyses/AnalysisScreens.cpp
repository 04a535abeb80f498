#include "analyses/AnalysisScreens.h"

#include "analyses/CheckTicketScreen.h"
#include "analyses/ConjunctionAnalyzer.h"
#include "analyses/FrequencyAnalyzer.h"
#include "analyses/FrequencyChart.h"
#include "analyses/OverdueChart.h"
#include "analyses/Patterns.h"
#include "analyses/RandomNumbersGenerator.h"
#include "analyses/RegressionAnalyzer.h"
#include "analyses/SkippingHabitTable.h"
#include "analyses/TrendGraph.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"

namespace analyses {

namespace {

// The screen class `Screen` for `state`, with the description it gives of itself.
template <typename Screen>
void Register(int state) {
    shell::RegisterScreenClass<Screen>(state);
    shell::RegisterDescription(state, &Screen::Description);
}

}  // namespace

void RegisterScreens() {
    Register<FrequencyAnalyzer>(shell::screen::FrequencyAnalyzer);
    Register<RegressionAnalyzer>(shell::screen::RegressionAnalyzer);
    Register<ConjunctionAnalyzer>(shell::screen::ConjunctionAnalyzer);
    Register<OverdueChart>(shell::screen::OverdueChart);
    Register<Patterns>(shell::screen::Patterns);
    Register<SkippingHabitTable>(shell::screen::SkippingHabitTable);
    Register<RandomNumbersGenerator>(shell::screen::RandomGenerator);
    Register<FrequencyChart>(shell::screen::FrequencyChart);
    Register<TrendGraph>(shell::screen::TrendGraph);
    RegisterTicketScreen();
}

}  // namespace analyses
