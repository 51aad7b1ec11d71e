// SPDX-License-Identifier: MIT
#pragma once

// Qt's application object looks for the runtime folder that XDG_RUNTIME_DIR
// names as it starts, and makes one where that names none fit for use (not a
// folder of this user's with mode 0700): the folder named, or
// /tmp/runtime-USER. A command that writes nothing but its output gives Qt a
// folder of its own instead, only until Qt's application object stands
// (QtHasStarted), so that from then on not even SIGKILL can leave it; before
// that, SIGTERM, SIGINT or SIGHUP (a file manager ends a slow thumbnailer so)
// removes it too, and so does the end of the object. One at a time.
class PrivateRuntimeFolder {
public:
    // Sets XDG_RUNTIME_DIR to a new, empty folder in the temporary folder,
    // unless it already names a fit one; then nothing is made.
    PrivateRuntimeFolder();
    // Removes the folder made, and sets XDG_RUNTIME_DIR back.
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    // Call once Qt's application object stands, also in a child process that
    // started it: Qt took what it needed of the folder while the object was
    // made, and the folder goes now. Should Qt make it again, the end of the
    // object and the ending signals remove it all the same.
    static void QtHasStarted();

private:
    bool made_ = false;
};
