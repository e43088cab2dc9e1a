/*
 * Makes the device library on first use and gives every caller that same object.
 */
#include "Platform/Media/Model/MPMediaLibrary.h"

#include "Platform/Foundation/NeverDestroyed.h"

namespace platform {

Ref<MPMediaLibrary> MPMediaLibrary::deviceMediaLibrary() {
    static NeverDestroyed<Ref<MPMediaLibrary>> library(make<MPMediaLibrary>());
    return *library;
}

} // namespace platform
