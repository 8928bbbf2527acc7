/*
 * Ties the classes of the report kinds to the numeric ids that class streams carry, and hooks this
 * work into program start-up. The start-up function only enters the address of the registration
 * function in the list of steps; the classes become known when the kstp_Classes step calls it. Two
 * of the classes are quick-view settings and also get an entry in the settings catalogue, which
 * refers to them by name instead of by id.
 */
#include "reports/kinds/ReportsKindsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "reports/kinds/ReportsKindsClassIDs.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatAutoParams.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"

#include <QtCore/QString>

// Each call pairs a type with the id found in stored documents. Giving a type another id would
// make existing streams lead to the wrong class, so the pairs have to stay as they are. A new
// class needs a free id from the class-id table and a call here.
void RegisterReportsKindsClasses()
{
    RegisterModelClass<TKClass_ReportLabor>(ReportLaborClassID);
    RegisterModelClass<TKClass_ReportLaborLines>(ReportLaborLinesClassID);
    RegisterModelClass<TKClass_ReportLaborLine>(ReportLaborLineClassID);
    RegisterModelClass<TKClass_ReportLaborLineParam>(ReportLaborLineParamClassID);
    // This id is declared with the graphics primitives, as are those of the two grain-size
    // settings A and F below. Only the number lives there; the type is bound to it here.
    RegisterModelClass<TKClass_ReportLaborLineText>(ReportLaborLineTextClassID);
    RegisterModelClass<TKClass_ReportLaborLineMesProg>(ReportLaborLineMesProgClassID);
    RegisterModelClass<TKClass_ReportLaborDynamicCaptions>(ReportLaborDynamicCaptionsClassID);

    RegisterModelClass<TKClass_ListComparison>(ListComparisonClassID);
    RegisterModelClass<TKClass_ListComparisonParam>(ListComparisonParamClassID);
    RegisterModelClass<TKClass_ListComparisonBase>(ListComparisonBaseClassID);
    RegisterModelClass<TKClass_ListComparisonManualParams>(ListComparisonManualParamsClassID);
    RegisterModelClass<TKClass_ListComparisonAutoParams>(ListComparisonAutoParamsClassID);

    RegisterModelClass<TKClass_ReportGrainConfigA>(ReportGrainConfigAClassID);
    RegisterModelClass<TKClass_ReportGrainConfigF>(ReportGrainConfigFClassID);
    RegisterModelClass<TKClass_ReportGrainConfigMain>(ReportGrainConfigMainClassID);

    RegisterModelClass<TKClass_ReportStat>(ReportStatClassID);
    RegisterModelClass<TKClass_ReportStatParams>(ReportStatParamsClassID);
    RegisterModelClass<TKClass_ReportStatParam>(ReportStatParamClassID);
    RegisterModelClass<TKClass_ReportStatAutoParams>(ReportStatAutoParamsClassID);
    RegisterModelClass<TKClass_ReportStatBlankDataOption>(ReportStatBlankDataOptionClassID);
    RegisterModelClass<TKClass_ReportYearStat>(ReportYearStatClassID);
    RegisterModelClass<TKClass_ReportYearStatConfig>(ReportYearStatConfigClassID);

    RegisterModelClass<TKClass_PlausiCalculator>(PlausiCalculatorClassID);

    RegisterModelClass<TKClass_QVC_ListComparison>(QVC_ListComparisonClassID);
    RegisterModelClass<TKClass_QVC_MesProgram>(QVC_MesProgramClassID);
    // The catalogue takes the class names as text, which the compiler does not check against the
    // types registered above. Renaming one of these classes means changing its string as well.
    RegisterQVConfigSetting(kqvg_Reports, QStringLiteral("TKClass_QVC_ListComparison"), 1, 1);
    RegisterQVConfigSetting(kqvg_Reports, QStringLiteral("TKClass_QVC_MesProgram"), 2, 2);
}

// Has to run before the start-up steps are carried out, since the step can only be called once it
// is in the list.
void RegisterReportsKindsStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("report kinds classes"), &RegisterReportsKindsClasses);
}
