/*
 * Gives the engine arithmetic on four floats with one interface and two bodies, chosen by the
 * preprocessor. The operators, lesser, greater and pick are the basis; the methods after the
 * second body are built from them, so they exist once for both. Values come in through a scalar,
 * pair or load, and leave through store, first, second or sum. Lane 0 is the earliest in memory,
 * which gives stepForward and stepBack their direction.
 */
#pragma once

#if (defined(__SSE__) || defined(_M_X64)) && ! defined(DROVANEL_NO_SIMD)
// Defined on both branches, as 1 or 0, because it is tested with #if further down.
#define DROVANEL_USE_SSE 1
#include <xmmintrin.h>
#else
#define DROVANEL_USE_SSE 0
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#endif

namespace delaycore
{
/** Four floats worked on at once: an SSE register where there is one, otherwise an array that gives the same bits. */
class Float4
{
public:
    // A plain declaration leaves the lanes undefined, while Float4 {} zeroes them.
    Float4() = default;

#if DROVANEL_USE_SSE
    /** Implicit, so that vectors and scalars mix in a formula. */
    Float4 (float all) noexcept : lanes (_mm_set1_ps (all)) {}

    /** The upper two lanes are zero. */
    static Float4 pair (float a, float b) noexcept
    {
        return _mm_unpacklo_ps (_mm_set_ss (a), _mm_set_ss (b));
    }

    static Float4 load (const float* source) noexcept
    {
        // The unaligned form, so the source may start at any float.
        return _mm_loadu_ps (source);
    }
    void store (float* destination) const noexcept
    {
        _mm_storeu_ps (destination, lanes);
    }
    float first() const noexcept
    {
        return _mm_cvtss_f32 (lanes);
    }

    /** Lanes A and B of the first vector, then lanes C and D of the second. */
    template <int A, int B, int C, int D>
    static Float4 pick (Float4 low, Float4 high) noexcept
    {
        // _MM_SHUFFLE lists the highest lane first, so the order is reversed.
        return _mm_shuffle_ps (low.lanes, high.lanes, _MM_SHUFFLE (D, C, B, A));
    }

    friend Float4 operator+ (Float4 a, Float4 b) noexcept
    {
        return _mm_add_ps (a.lanes, b.lanes);
    }
    friend Float4 operator- (Float4 a, Float4 b) noexcept
    {
        return _mm_sub_ps (a.lanes, b.lanes);
    }
    friend Float4 operator* (Float4 a, Float4 b) noexcept
    {
        return _mm_mul_ps (a.lanes, b.lanes);
    }
    friend Float4 lesser (Float4 a, Float4 b) noexcept
    {
        // Where either operand is NaN, or both are zero, the result is b, so the order of the
        // operands matters.
        return _mm_min_ps (a.lanes, b.lanes);
    }
    friend Float4 greater (Float4 a, Float4 b) noexcept
    {
        return _mm_max_ps (a.lanes, b.lanes);
    }

    Float4 finiteOrZero() const noexcept
    {
        // A finite value minus itself is 0, but infinity and NaN give NaN. That is unordered even
        // with itself, so the mask clears those lanes.
        const auto nanUnlessFinite = _mm_sub_ps (lanes, lanes);
        return _mm_and_ps (lanes, _mm_cmpord_ps (nanUnlessFinite, nanUnlessFinite));
    }
#else
    Float4 (float all) noexcept : lanes { all, all, all, all } {}

    static Float4 pair (float a, float b) noexcept
    {
        return Lanes { a, b, 0, 0 };
    }
    static Float4 load (const float* source) noexcept
    {
        return Lanes { source[0], source[1], source[2], source[3] };
    }
    void store (float* destination) const noexcept
    {
        std::ranges::copy (lanes, destination);
    }
    float first() const noexcept
    {
        return lanes[0];
    }

    template <int A, int B, int C, int D>
    static Float4 pick (Float4 low, Float4 high) noexcept
    {
        return Lanes { low.lanes[A], low.lanes[B], high.lanes[C], high.lanes[D] };
    }

    friend Float4 operator+ (Float4 a, Float4 b) noexcept
    {
        return combine (a, b, std::plus {});
    }
    friend Float4 operator- (Float4 a, Float4 b) noexcept
    {
        return combine (a, b, std::minus {});
    }
    friend Float4 operator* (Float4 a, Float4 b) noexcept
    {
        return combine (a, b, std::multiplies {});
    }
    friend Float4 lesser (Float4 a, Float4 b) noexcept
    {
        // Swapped because std::ranges::min returns its first argument on a tie or NaN, where
        // _mm_min_ps returns its second. The same holds for greater.
        return combine (b, a, std::ranges::min);
    }
    friend Float4 greater (Float4 a, Float4 b) noexcept
    {
        return combine (b, a, std::ranges::max);
    }

    Float4 finiteOrZero() const noexcept
    {
        return combine (*this, 0.0f, [] (float value, float zero) { return std::isfinite (value) ? value : zero; });
    }
#endif

    /** One lane in all four. */
    template <int Lane>
    Float4 spread() const noexcept
    {
        return pick<Lane, Lane, Lane, Lane> (*this, *this);
    }

    float second() const noexcept
    {
        return spread<1>().first();
    }

    float sum() const noexcept
    {
        // Lanes 0 + 2 and 1 + 3, then the two sums: 1, 2, 3, 4 gives 4 + 6 = 10.
        const auto pairs = *this + pick<2, 3, 2, 3> (*this, *this);
        return pairs.first() + pairs.second();
    }

    /** The four values one place later in a sequence that goes on with `next`. */
    Float4 stepForward (Float4 next) const noexcept
    {
        // With 1, 2, 3, 4 here and 5, 6, 7, 8 next, the inner pick is 4, 4, 5, 5 and the result 2,
        // 3, 4, 5.
        return pick<1, 2, 0, 2> (*this, pick<3, 3, 0, 0> (*this, next));
    }

    /** The four values one place earlier in a sequence that came from `previous`. */
    Float4 stepBack (Float4 previous) const noexcept
    {
        // With 1, 2, 3, 4 before and 5, 6, 7, 8 here, the inner pick is 4, 4, 5, 5 and the result
        // 4, 5, 6, 7.
        return pick<0, 2, 1, 2> (pick<3, 3, 0, 0> (previous, *this), *this);
    }

    Float4 clamped (Float4 lowest, Float4 highest) const noexcept
    {
        // NaN comes out as the lowest, because greater returns its second operand for it.
        return lesser (greater (*this, lowest), highest);
    }

private:
#if DROVANEL_USE_SSE
    using Lanes = __m128;
#else
    using Lanes = std::array<float, 4>;

    template <typename Operation>
    static Float4 combine (Float4 a, Float4 b, Operation operation) noexcept
    {
        // The parameter a is a copy, so it can take the result.
        std::ranges::transform (a.lanes, b.lanes, a.lanes.begin(), operation);
        return a;
    }
#endif

    Float4 (Lanes values) noexcept : lanes (values) {}

    Lanes lanes;
};
} // namespace delaycore
