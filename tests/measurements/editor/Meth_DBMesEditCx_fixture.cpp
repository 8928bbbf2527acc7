// The fixture of the measurement editor tests (declared in its header).
#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"
