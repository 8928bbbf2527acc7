// STORED FORMAT: cross-section references. A change needs a round-trip test.
#include "graphics/map/TK_CrossSectionRef.h"

#include "graphics/map/TK_EGIS_BufferedSectionPoints.h"

void TKClass_CrossSectionRef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropADCID);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropCSTimeStamp);
    InitKolvexClass(ClassOf<TKClass_EGIS_BufferedSectionPoints>(), ObjBufferedSectionPoints);
}

TKClass_EGIS_BufferedSectionPoints* TKClass_CrossSectionRef::BufferedSectionPoints() const
{
    return GetObjectAs<TKClass_EGIS_BufferedSectionPoints>(ObjBufferedSectionPoints);
}

double TKClass_CrossSectionRef::DateTimeValue(const QDateTime& Date)
{
    if (!Date.isValid())
        return 0;
    const QDateTime local = Date.toLocalTime();
    return double(QDate(1899, 12, 30).daysTo(local.date())) + local.time().msecsSinceStartOfDay() / 86400000.0;
}
