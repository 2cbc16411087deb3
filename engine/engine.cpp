#include "engine/engine.h"

#include "engine/edition.h"
#include "engine/image_picker.h"
#include "engine/notices.h"
#include "engine/settings_reader.h"
#include "platform/ui/ui.h"

namespace vornel {

void RegisterEngineWindows() {
    // The holders are made from their forms alone: hidden, without handlers.
    for (StoreEdition e : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic})
        ui::RegisterWindow(Edition(e).holder, Edition(e).holder);
    RegisterNoticeWindows();
    RegisterImagePicker();
    RegisterSettingsReader();
}

}  // namespace vornel
