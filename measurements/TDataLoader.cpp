#include "measurements/TDataLoader.h"

void TDataLoader::ClearPassword()
{
    // Overwritten in place first: the text may be the only copy of its buffer.
    Password.fill(u' ');
    Password.clear();
}
