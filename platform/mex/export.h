/*
 * Exports the marked functions from the shared library, or imports them on Windows.
 */
#pragma once

#if !defined(_WIN32)
#define MEX_API __attribute__((visibility("default")))
#elif defined(sfun_mex_EXPORTS)
#define MEX_API __declspec(dllexport)
#else
#define MEX_API __declspec(dllimport)
#endif
