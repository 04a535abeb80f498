#include "analyses/AnalysisScreens.h"

#include "analyses/ConjunctionAnalyzer.h"
#include "analyses/FrequencyAnalyzer.h"
#include "analyses/FrequencyChart.h"
#include "analyses/OverdueChart.h"
#include "analyses/Patterns.h"
#include "analyses/RandomNumbersGenerator.h"
#include "analyses/RegressionAnalyzer.h"
#include "analyses/SkippingHabitTable.h"
#include "analyses/TrendGraph.h"

namespace analyses {

void RegisterScreens() {
    RegisterFrequencyAnalyzer();
    RegisterRegressionAnalyzer();
    RegisterConjunctionAnalyzer();
    RegisterOverdueChart();
    RegisterPatterns();
    RegisterSkippingHabitTable();
    RegisterRandomNumbersGenerator();
    RegisterFrequencyChart();
    RegisterTrendGraph();
}

}  // namespace analyses
