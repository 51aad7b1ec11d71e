// SPDX-License-Identifier: MIT
#pragma once

// Qt's colour dialog, file dialogs and message boxes use the application's
// font, the desktop's default sans-serif. Where that is a face that cannot
// write Russian (a symbol face such as URW's Dingbats, which a stale font
// cache can make the default), every label would come out as symbols; the
// application font then takes the families the form's texts use. Call once
// the application object exists.
void KeepDialogsReadable();
