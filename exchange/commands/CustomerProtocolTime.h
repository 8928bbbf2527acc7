#pragma once

#include <QtCore/QString>

// The current date and time as the protocols of the customer commands write it.
QString CustomerProtocolNow();
