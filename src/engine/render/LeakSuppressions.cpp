#if __has_feature(address_sanitizer)

// Mesa's drivers are unloaded with the GL context, and what their globals held then looks leaked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

#endif
