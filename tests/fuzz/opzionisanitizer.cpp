// Sanitizer settings of every fuzz target, before the options of the
// environment (ASAN_OPTIONS still overrides them).

// The allocation stacks ASan records are cut to the allocating function and
// its caller. The fast unwinder walks on through library frames built
// without frame pointers, where the frame register holds values that vary
// with the input: every input left tens of new stacks in the sanitizer's
// stack store, which never shrinks (mt940_fuzz: 1 GB in minutes; with the
// full unwinder the store keeps its size but runs 8 times slower). Error
// reports keep their full stacks.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2";
}
