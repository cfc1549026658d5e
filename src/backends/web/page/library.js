// The program's one way to wait for the page: Asyncify pauses it until an event is
// queued. It resumes through Emscripten's own callback guard, so that the program's exit
// ("Exit" inside a wait) unwinds quietly instead of surfacing as an error on the page.
mergeInto(LibraryManager.library, {
  geo_wait_for_event__deps: ['$callUserCallback'],
  geo_wait_for_event: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.whenEventQueued(function () { callUserCallback(wakeUp); });
    });
  },
});
