// Which path the markup writers (MarkupWriter, HtmlText) take: eight UTF-16 units at a time with SSE2
// where the compiler offers it, else one at a time. PW_MARKUP_PORTABLE forces the portable path, so that
// it is built and tested on x86-64 too. Each path keeps its functions in an inline namespace of its own,
// so a test program may hold the portable writers beside the library's without mixing the two.
#pragma once

#if defined(__SSE2__) && !defined(PW_MARKUP_PORTABLE)
#define PW_MARKUP_SSE2 1
#define PW_MARKUP_PATH sse2
#else
#define PW_MARKUP_SSE2 0
#define PW_MARKUP_PATH portable
#endif
