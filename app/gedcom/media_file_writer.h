// app/gedcom/media_file_writer.h - the media folders and media files of the GEDCOM reader and writer:
// they live with the program's other window-free file services (app/services/media_folder.h).
#pragma once
#include "app/services/media_folder.h"
