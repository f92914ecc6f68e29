// The translation unit that builds the precompiled Qt headers the library and the tests share.
