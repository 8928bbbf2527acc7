/*
 * Registers the archive's two start steps: the first makes the tree, import, new-document and
 * stream classes known, the second installs a factory that builds a new TADCObjectTypeDefs on each
 * call.
 */
#include "documents/DocumentsStart.h"

#include "config/KolvexStartupSteps.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TKClass_DocumentStructure.h"
#include "documents/TK_ADCNewDocument.h"
#include "documents/TK_DocumentImportRegExStandards.h"

void InstallDocumentsServices()
{
    SetADCObjectTypeDefsFactory([] { return std::make_unique<TADCObjectTypeDefs>(); });
}

void RegisterDocumentsStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("document structure classes"), [] {
        RegisterDocumentStructureClasses();
        RegisterDocumentImportClasses();
        RegisterNewDocumentClasses();
        RegisterADCStreamClasses();
    });
    // The last function is the counterpart of the installation and leaves an empty factory.
    Steps.Register(kstp_Services, QStringLiteral("document type definitions"), &InstallDocumentsServices,
                   [] { SetADCObjectTypeDefsFactory({}); });
}
