/*
 * Gives callers one access point each for exchange-file readers and layer picture services, with a
 * fallback that throws while none is installed. The getters look at their pointer on every call,
 * so an installation takes effect from the next call. The result group at the end is independent
 * of this and writes straight into the query result it refers to.
 */
#include "projects/KolvexObjectExchangeServices.h"

#include "core/messages/EKolvexError.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace KolvexObjectExchangeServices_impl {

// Being [[noreturn]], it lets the bool and qint32 overrides below end without a return statement.
// The text passed in starts the message: "Reading GEF files is not available: the family that
// provides it is not installed."
[[noreturn]] void notAvailable(const QString& what)
{
    throw EKolvexError::CreateStr(what + u": the family that provides it is not installed."_s);
}

class TBuiltInFileReaders final : public IKolvexObjectFileReaders {
public:
    bool IMPORT_ReadGEF(TKClass_KolvexObject&, const TStringList&) override
    {
        notAvailable(u"Reading GEF files is not available"_s);
    }
    qint32 IMPORT_ReadSEP1(TKClass_KolvexObject&, const TStringList&, const TSVO_SEPFltr&, qint32, const QString&,
                           const QString&, bool) override
    {
        notAvailable(u"Reading SEP files is not available"_s);
    }
};

class TBuiltInLayerPictureServices final : public IKolvexLayerPictureServices {
public:
    bool LAYERS_CalculateTablePictures(TKClass_KolvexObject&, const QString&, quint8, TSVO_LayerPics&,
                                       qint32&) override
    {
        notAvailable(u"Layer pictures are not available"_s);
    }
    void LAYERS_CalculateMacro(TKClass_KolvexObject&, const TKClass_Table*, const QString&, quint16, double, double,
                               bool, TSVO_TransOpts, const QString&, double, TSVO_LayerTexts&,
                               TSVO_SubLayerTexts*) override
    {
        notAvailable(u"Layer texts are not available"_s);
    }
    bool LAYERS_GetVersionByIntGruppe(TKClass_KolvexObject&, const QString&, bool, QString&) override
    {
        notAvailable(u"Layer versions by interpretation group are not available"_s);
    }
};

TBuiltInFileReaders gBuiltInReaders;
// Null stands for the built-in readers, so installing over them hands back null, not their
// address.
IKolvexObjectFileReaders* gFileReaders = nullptr;
TBuiltInLayerPictureServices gBuiltInPictures;
IKolvexLayerPictureServices* gPictureServices = nullptr;

} // namespace KolvexObjectExchangeServices_impl

IKolvexObjectFileReaders& KolvexObjectFileReaders()
{
    using namespace KolvexObjectExchangeServices_impl;
    return gFileReaders ? *gFileReaders : gBuiltInReaders;
}

IKolvexObjectFileReaders* InstallKolvexObjectFileReaders(IKolvexObjectFileReaders* Readers)
{
    using namespace KolvexObjectExchangeServices_impl;
    // Returns the old pointer, which a caller can pass in again later to restore the earlier
    // state.
    return std::exchange(gFileReaders, Readers);
}

IKolvexLayerPictureServices& KolvexLayerPictureServices()
{
    using namespace KolvexObjectExchangeServices_impl;
    return gPictureServices ? *gPictureServices : gBuiltInPictures;
}

// Ignores the installed pointer, so an installed implementation can pass a call on to the fallback
// without reaching itself again.
IKolvexLayerPictureServices& KolvexBuiltInLayerPictureServices()
{
    return KolvexObjectExchangeServices_impl::gBuiltInPictures;
}

IKolvexLayerPictureServices* InstallKolvexLayerPictureServices(IKolvexLayerPictureServices* Services)
{
    using namespace KolvexObjectExchangeServices_impl;
    return std::exchange(gPictureServices, Services);
}

void TKolvexQueryImportResultGroup::CheckAddProject(const TKClass_ProjectParams& Params)
{
    FResult.CheckAddProject(Params);
}

void TKolvexQueryImportResultGroup::AddLocation(const QString& INVID, const QString& LongName)
{
    FResult.GetObjects()->AddLocationObject(INVID, LongName);
}
