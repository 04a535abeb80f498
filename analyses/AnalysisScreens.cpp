#include "analyses/AnalysisScreens.h"

#include "analyses/CheckTicketScreen.h"
#include "analyses/ConjunctionAnalyzer.h"
#include "analyses/FrequencyAnalyzer.h"
#include "analyses/FrequencyChart.h"
#include "analyses/OverdueChart.h"
#include "analyses/Patterns.h"
#include "analyses/RandomNumbersGenerator.h"
#include "analyses/RegressionAnalyzer.h"
#include "analyses/ScreenDescriptions.h"
#include "analyses/SkippingHabitTable.h"
#include "analyses/TrendGraph.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"

namespace analyses {

void RegisterScreens() {
    shell::RegisterScreenClass<FrequencyAnalyzer>(shell::screen::FrequencyAnalyzer);
    shell::RegisterScreenClass<RegressionAnalyzer>(shell::screen::RegressionAnalyzer);
    shell::RegisterScreenClass<ConjunctionAnalyzer>(shell::screen::ConjunctionAnalyzer);
    shell::RegisterScreenClass<OverdueChart>(shell::screen::OverdueChart);
    shell::RegisterScreenClass<Patterns>(shell::screen::Patterns);
    shell::RegisterScreenClass<SkippingHabitTable>(shell::screen::SkippingHabitTable);
    shell::RegisterScreenClass<RandomNumbersGenerator>(shell::screen::RandomGenerator);
    shell::RegisterScreenClass<FrequencyChart>(shell::screen::FrequencyChart);
    shell::RegisterScreenClass<TrendGraph>(shell::screen::TrendGraph);
    RegisterDescriptions();
    RegisterTicketScreen();
}

}  // namespace analyses
