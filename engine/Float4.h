#pragma once

#if (defined(__SSE2__) || defined(_M_X64)) && ! defined(DROVANEL_NO_SIMD)
#define DROVANEL_USE_SSE 1
#include <xmmintrin.h>
#else
#define DROVANEL_USE_SSE 0
#include <algorithm>
#include <array>
#include <functional>
#endif

namespace delaycore
{
/** Four floats worked on at once: an SSE register where there is one, otherwise an array that gives the same bits. */
struct Float4
{
#if DROVANEL_USE_SSE
    __m128 lanes;

    static Float4 all (float value) noexcept
    {
        return { _mm_set1_ps (value) };
    }
    static Float4 load (const float* source) noexcept
    {
        return { _mm_loadu_ps (source) };
    }
    void store (float* destination) const noexcept
    {
        _mm_storeu_ps (destination, lanes);
    }
    float first() const noexcept
    {
        return _mm_cvtss_f32 (lanes);
    }

    friend Float4 operator+ (Float4 a, Float4 b) noexcept
    {
        return { _mm_add_ps (a.lanes, b.lanes) };
    }
    friend Float4 operator- (Float4 a, Float4 b) noexcept
    {
        return { _mm_sub_ps (a.lanes, b.lanes) };
    }
    friend Float4 operator* (Float4 a, Float4 b) noexcept
    {
        return { _mm_mul_ps (a.lanes, b.lanes) };
    }

    /** Lanes A and B of the first vector, then lanes C and D of the second. */
    template <int A, int B, int C, int D>
    static Float4 pick (Float4 low, Float4 high) noexcept
    {
        return { _mm_shuffle_ps (low.lanes, high.lanes, _MM_SHUFFLE (D, C, B, A)) };
    }
#else
    std::array<float, 4> lanes;
#endif

    float sum() const noexcept
    {
        const auto pairs = *this + pick<2, 3, 2, 3> (*this, *this);
        return (pairs + pick<1, 1, 1, 1> (pairs, pairs)).first();
    }

    /** Drops the first lane and takes the first of `next` as the last. */
    Float4 shiftIn (Float4 next) const noexcept
    {
        return pick<1, 2, 0, 2> (*this, pick<3, 3, 0, 0> (*this, next));
    }
};
} // namespace delaycore
