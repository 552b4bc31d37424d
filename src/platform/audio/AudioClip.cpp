/*
 * Turns WAV files into 16-bit clips and stores clip references by name. Loading checks the file's
 * kind and size before reading it whole, then hands the bytes to the parser, which walks the
 * chunks, remembers the format and converts the sample data. Failures on that path end as a null
 * clip with one logged warning. Saved fields hold just the name, so reading them back asks the
 * audio system for the clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/Json.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace taiga {

namespace {

// Assembled byte by byte, so the result depends neither on the host's byte order nor on alignment.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct WavFormat {
  int format = 0, channels = 0, rate = 0, bits = 0;
};

// Converts the data chunk to 16-bit samples.
bool ConvertPcm(const WavFormat& f, const uint8_t* data, size_t size, std::vector<int16_t>& out) {
  // In the WAV format tag, 1 is integer PCM and 3 is floating point.
  if (f.format == 1 && f.bits == 16) {
    for (size_t i = 0; i + 1 < size; i += 2) out.push_back(int16_t(Le16(data + i)));
  } else if (f.format == 1 && f.bits == 8) {
    // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (size_t i = 0; i < size; ++i) out.push_back(int16_t((int(data[i]) - 128) * 256));
  } else if (f.format == 3 && f.bits == 32) {
    for (size_t i = 0; i + 3 < size; i += 4) {
      uint32_t bitsValue = Le32(data + i);
      float v;
      std::memcpy(&v, &bitsValue, 4);
      // Clamped before scaling, since a float beyond the 16-bit range has no defined conversion;
      // 0.5 becomes 16383.
      out.push_back(int16_t(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, int channels, int frequency, std::vector<int16_t> samples)
    : name(std::move(clipName)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {}

// Chunks are walked with bounds checks: a truncated or lying header yields an error, never a read past
// the end.
std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                              std::string& error) {
  // The length test comes first because the comparisons read up to byte 12.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4)) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  if (bytes.size() > kMaxFileBytes) {
    error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return nullptr;
  }
  WavFormat f;
  std::vector<int16_t> samples;
  bool haveData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    size_t size = Le32(chunk + 4);
    // The subtraction cannot wrap, as the loop condition guarantees the 8 header bytes are
    // present.
    if (size > bytes.size() - at - 8) size = bytes.size() - at - 8;  // a truncated last chunk
    // The fields used end 16 bytes into the chunk's body, hence the minimum size.
    if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
      f = {Le16(chunk + 8), Le16(chunk + 10), int(Le32(chunk + 12)), Le16(chunk + 22)};
    } else if (!std::memcmp(chunk, "data", 4)) {
      // The format chunk has to come before the data: until it is read the format is 0, which the
      // conversion rejects.
      if (!ConvertPcm(f, chunk + 8, size, samples)) {
        error = "unsupported sample format (PCM 8/16 bit or float 32 only)";
        return nullptr;
      }
      haveData = true;
    }
    // Chunks are padded to an even length, so one of 5 bytes advances by 14 with its header.
    at += 8 + size + (size & 1);
  }
  if (!haveData || f.channels < 1 || f.channels > 2 || f.rate <= 0) {
    error = "no playable data (mono or stereo)";
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, f.channels, f.rate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, const std::string& name) {
  std::string error;
  std::shared_ptr<AudioClip> clip;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a readable file";
  } else if (std::uintmax_t(info.st_size) > kMaxFileBytes) {
    error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(size_t(info.st_size));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that shrank after its size was taken gives a short read, which fails here instead of
    // leaving zeros as sound.
    if (!in) error = "cannot read";
    else clip = FromWav(bytes, name, error);
  }
  if (!clip) Log::Warning("sound " + path + ": " + error);
  return clip;
}

void FieldCodec<AudioClipRef>::Write(const AudioClipRef& v, Json& out, SaveContext&) {
  if (v) out = v->name;
  else out = nullptr;
}

void FieldCodec<AudioClipRef>::Read(const Json& v, AudioClipRef& out, LoadContext& c) {
  if (v.is_null()) {
    // A stored null clears the reference without an error, while an unknown name leaves it empty
    // and reports one.
    out.reset();
  } else if (!v.is_string()) {
    c.Error("expected a sound name");
  } else {
    out = Engine::Current().System<AudioSystem>().Clip(v.get<std::string>());
    if (!out) c.Error("no sound '" + v.get<std::string>() + "' (content/sounds or a synthesized name)");
  }
}

}  // namespace taiga
