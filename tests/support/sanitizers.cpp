// Keeps what the system's libraries leak out of the leak checker's reports.
#ifdef __SANITIZE_ADDRESS__

/// The graphics driver stays loaded, or all that its globals hold would count as lost.
extern "C" int dlclose(void*) {
    return 0;
}

/// libsndfile 1.2.0 forgets this allocation when it refuses a damaged Vorbis file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init";
}

#endif
