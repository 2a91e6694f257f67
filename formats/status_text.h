// The progress text of each status code of the score file, the words shown
// after "STATUS:  ".
#pragma once

// The text of a status; a status that no program writes reads as one blank.
const char* status_text(int status);
