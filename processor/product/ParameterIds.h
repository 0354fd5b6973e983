#pragma once

/** The host parameters' ids. Sessions and presets hold them, so they never change. */
namespace velmoris::ParameterIds
{
inline constexpr auto delayTime = "paramDelayTime";
inline constexpr auto delayNote = "paramDelayNote";
inline constexpr auto delayFeedback = "paramDelayFeedback";
inline constexpr auto delayGlide = "paramDelayGlide";
inline constexpr auto delaySync = "paramDelaySync";

inline constexpr auto loopLength = "paramLoopLength";
inline constexpr auto time0 = "paramTime0";
inline constexpr auto time1 = "paramTime1";
inline constexpr auto time2 = "paramTime2";
inline constexpr auto pitch1 = "paramPitch1";
inline constexpr auto pitch2 = "paramPitch2";

// Despite their names, these are on while the step plays.
inline constexpr auto pitch1Bypass = "paramPitch1Bypass";
inline constexpr auto pitch2Bypass = "paramPitch2Bypass";

inline constexpr auto characterDrive = "paramCharacterDrive";
inline constexpr auto characterGrit = "paramCharacterGrit";
inline constexpr auto characterNoise = "paramCharacterNoise";
inline constexpr auto characterLeak = "paramCharacterLeak";

inline constexpr auto modulationWave = "paramModulationWave";
inline constexpr auto modulationDepth = "paramModulationDepth";
inline constexpr auto modulationRate = "paramModulationRate";
inline constexpr auto modulationStereo = "paramModulationStereo";

inline constexpr auto filterPower = "paramFilterPower";
inline constexpr auto highPass = "paramHighPass";
inline constexpr auto lowPass = "paramLowPass";
inline constexpr auto highPassResonance = "paramHighPassResonance";
inline constexpr auto lowPassResonance = "paramLowPassResonance";

inline constexpr auto in = "paramIn";
inline constexpr auto out = "paramOut";
inline constexpr auto pingPong = "paramPingPong";
inline constexpr auto mix = "paramMix";
inline constexpr auto bypass = "paramBypass";
} // namespace velmoris::ParameterIds
