// Writes the game's sound effects as mono 16-bit PCM WAV files into the folder
// given on the command line. Every sound is built by additive synthesis:
// sine partials and filtered noise under attack/decay envelopes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each recipe pairs a file name and a length with a function that layers notes and noise into a
// fresh buffer. Those calls only add to the samples, so sounds may overlap, and levels are settled
// once, when the finished buffer is scaled and written. The noise generator's state lives in the
// buffer object, so a recipe's noise depends on the order of its own noise calls and not on other
// recipes. The main function builds and writes the recipes in list order and stops at the first
// failure.
constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

struct Partial
{
    double ratio;     // of the note's frequency
    double amplitude;
    double decay;     // time constant in seconds
};

// The buffer's length is fixed at construction. Whatever would ring past its end is cut off, and a
// start beyond the end adds nothing.
class Sound
{
public:
    explicit Sound(double seconds) : m_samples(std::size_t(seconds * kRate), 0.0) {}

    // One struck note: partials that start together and ring out on their own.
    // bend is the relative pitch change reached after bendTime seconds.
    void note(double start, double frequency, double gain, const std::vector<Partial> &partials,
              double attack = 0.002, double bend = 0.0, double bendTime = 0.1)
    {
        for (const Partial &p : partials) {
            // Phase is summed sample by sample rather than computed as frequency times t, so the
            // wave stays continuous while the pitch bends.
            double phase = 0.0;
            for (std::size_t i = index(start); i < m_samples.size(); ++i) {
                const double t = double(i - index(start)) / kRate;
                const double envelope = std::min(1.0, t / attack) * std::exp(-t / p.decay);
                // The envelope is 0 at t = 0, so without the attack test the loop would quit on
                // its first sample. Afterwards a partial is dropped once it is inaudible: with a
                // decay of 0.07 that is after about 0.64 s.
                if (envelope < 1e-4 && t > attack)
                    break;
                // The bend is linear and then holds: with bend -0.06 and bendTime 0.25 the pitch
                // sinks to 94% in a quarter second and stays there.
                const double f = frequency * p.ratio * (1.0 + bend * std::min(1.0, t / bendTime));
                phase += kTwoPi * f / kRate;
                m_samples[i] += gain * p.amplitude * envelope * std::sin(phase);
            }
        }
    }

    // Noise through a one-pole low-pass whose cutoff moves from `from` to `to`
    // Hz; the envelope rises over attack and falls with the decay constant.
    void noise(double start, double length, double gain, double from, double to, double attack, double decay,
               bool highPass = false)
    {
        double low = 0.0;
        for (std::size_t i = index(start); i < index(start + length) && i < m_samples.size(); ++i) {
            const double t = double(i - index(start)) / kRate;
            const double progress = t / length;
            // The sweep is geometric, giving equal time to each octave: from 7000 to 300 Hz the
            // halfway cutoff is about 1449 Hz, not 3650. Both ends must therefore be above zero.
            const double cutoff = from * std::pow(to / from, progress);
            // Share of the gap to the new input closed per sample: about 0.72 at 9000 Hz, about
            // 0.04 at 300 Hz.
            const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
            const double white = nextNoise();
            low += a * (white - low);
            // Decay is held off until the attack is over, unlike in a note, where both run from
            // the start.
            const double envelope = std::min(1.0, t / attack) * std::exp(-std::max(0.0, t - attack) / decay);
            // Subtracting the low-passed signal from its input leaves the high part, so one filter
            // serves both modes.
            m_samples[i] += gain * envelope * (highPass ? white - low : low);
        }
    }

    // A small metal coin: inharmonic partials that die away fast.
    void clink(double start, double frequency, double gain)
    {
        note(start, frequency, gain,
             {{1.0, 1.0, 0.07}, {1.47, 0.6, 0.05}, {2.09, 0.45, 0.04}, {2.56, 0.3, 0.03}, {3.31, 0.2, 0.02}}, 0.0008);
        noise(start, 0.012, gain * 0.5, 9000, 9000, 0.0005, 0.003, true);
    }

    // A soft bell: harmonic partials with one slightly stretched overtone.
    void bell(double start, double frequency, double gain, double ring = 0.35)
    {
        // Upper partials take fixed fractions of ring, so a longer ring keeps the bell's
        // character: 0.4 gives decays of 0.4, 0.24, 0.16 and 0.1 s.
        note(start, frequency, gain,
             {{1.0, 1.0, ring}, {2.0, 0.35, ring * 0.6}, {3.01, 0.15, ring * 0.4}, {4.2, 0.07, ring * 0.25}}, 0.003);
    }

    // Scales to a common peak, fades the last few milliseconds and writes the file.
    bool write(const std::string &path, double peak = 0.7)
    {
        // Starting above zero keeps a silent buffer from dividing by zero below.
        double max = 1e-9;
        for (double s : m_samples)
            max = std::max(max, std::abs(s));
        // 220 samples, about 5 ms, or the whole sound if shorter. The last sample lands on exactly
        // 0, which avoids a click where a ringing note is cut.
        const std::size_t fade = std::min<std::size_t>(m_samples.size(), kRate / 200);
        std::vector<std::int16_t> pcm(m_samples.size());
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            // Because of this scaling only the ratios between gains within one recipe matter, and
            // gains above 1 do not clip.
            double s = m_samples[i] / max * peak;
            const std::size_t left = m_samples.size() - 1 - i;
            if (left < fade)
                s *= double(left) / double(fade);
            pcm[i] = std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        }
        std::ofstream out(path, std::ios::binary);
        const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format
        // chunk and 8 for the data header make 36.
        put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        put32(out, 16);
        put16(out, 1); // PCM
        put16(out, 1); // mono
        put32(out, kRate);
        // Bytes per second, then bytes per frame and bits per sample; all three must change
        // together with the sample format.
        put32(out, kRate * 2);
        put16(out, 2);
        put16(out, 16);
        out.write("data", 4);
        put32(out, dataBytes);
        for (std::int16_t s : pcm)
            put16(out, std::uint16_t(s));
        return bool(out);
    }

private:
    // Negative times clamp to the first sample and fractions are dropped: 0.038 s gives 1675.
    static std::size_t index(double seconds) { return std::size_t(std::max(0.0, seconds) * kRate); }

    // WAV fields are little-endian, so the low byte goes first whatever the host's order: 44100 is
    // written as 44 AC.
    static void put16(std::ofstream &out, std::uint16_t v)
    {
        const char b[2] = {char(v & 0xff), char(v >> 8)};
        out.write(b, 2);
    }
    static void put32(std::ofstream &out, std::uint32_t v)
    {
        put16(out, std::uint16_t(v & 0xffff));
        put16(out, std::uint16_t(v >> 16));
    }

    // A fixed generator, so every build writes the same files.
    double nextNoise()
    {
        // Relies on unsigned arithmetic wrapping at 32 bits.
        m_seed = m_seed * 1664525u + 1013904223u;
        // The upper 24 bits are mapped to the range from -1 up to but not including 1.
        return double(m_seed >> 8) / double(1u << 23) - 1.0;
    }

    std::vector<double> m_samples;
    std::uint32_t m_seed = 0x2545F491u;
};

double pitch(int midi)
{
    // Note 69 is 440 Hz and 12 steps double it, so 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Recipe
{
    const char *name;
    double seconds;
    std::function<void(Sound &)> build;
};

const std::vector<Recipe> &recipes()
{
    static const std::vector<Recipe> list = {
        {"a3", 0.8, [](Sound &s) { s.bell(0, pitch(57), 1.0, 0.32); }},
        {"clink", 0.25,
         [](Sound &s) {
             s.clink(0, 2650, 1.0);
             s.clink(0.038, 3020, 0.35);
         }},
        {"d5right", 0.7, [](Sound &s) { s.bell(0, pitch(74), 1.0, 0.28); }},
        {"c2wrong", 0.4,
         [](Sound &s) {
             // Even harmonics are held to 0.45 of their 1/n level: the second gets 0.225, the
             // third 0.333.
             std::vector<Partial> hollow;
             for (int n = 1; n <= 7; ++n)
                 hollow.push_back({double(n), (n % 2 ? 1.0 : 0.45) / n, 0.14});
             s.note(0, pitch(36) * 2, 1.0, hollow, 0.004, -0.06, 0.25);
             s.noise(0, 0.05, 0.25, 900, 300, 0.001, 0.02);
         }},
        {"timertick", 0.08,
         [](Sound &s) {
             s.note(0, 1750, 1.0, {{1.0, 1.0, 0.009}, {2.03, 0.4, 0.006}}, 0.0005);
             s.noise(0, 0.01, 0.4, 6000, 6000, 0.0003, 0.002, true);
         }},
        {"FoundWord1", 0.95,
         [](Sound &s) {
             // Notes start 70 ms apart. The last, at 0.21 s, is louder and rings longer, and the
             // coin below is timed to it.
             const int notes[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i)
                 s.bell(0.07 * i, pitch(notes[i]), i == 3 ? 1.0 : 0.75, i == 3 ? 0.4 : 0.22);
             s.clink(0.21, 4200, 0.18);
         }},
        {"distractingTileExplosion", 0.6,
         [](Sound &s) {
             s.noise(0, 0.6, 3.0, 7000, 300, 0.004, 0.12);
             s.note(0, 95, 0.5, {{1.0, 1.0, 0.08}, {2.0, 0.3, 0.05}}, 0.002, -0.45, 0.15);
             s.clink(0.05, 3400, 0.2);
             s.clink(0.11, 2900, 0.14);
         }},
        {"bonusTileWon", 0.85,
         [](Sound &s) {
             s.clink(0, 2650, 0.6);
             s.clink(0.06, 3150, 0.5);
             const int notes[] = {79, 84, 88, 91};
             for (int i = 0; i < 4; ++i)
                 s.bell(0.1 + 0.05 * i, pitch(notes[i]), 0.5, 0.2 + 0.05 * i);
         }},
        {"stageStart", 1.1,
         [](Sound &s) {
             s.noise(0, 0.45, 3.0, 250, 5000, 0.3, 0.08);
             for (int midi : {72, 79, 84})
                 s.bell(0.34, pitch(midi), 0.5, 0.45);
         }},
        {"stageNotPassed", 1.25,
         [](Sound &s) {
             const std::vector<Partial> soft = {{1.0, 1.0, 0.35}, {2.0, 0.25, 0.2}, {3.0, 0.08, 0.12}};
             s.note(0, pitch(67), 0.8, soft, 0.02);
             s.note(0.22, pitch(63), 0.8, soft, 0.02);
             s.note(0.44, pitch(60), 1.0, {{1.0, 1.0, 0.6}, {2.0, 0.25, 0.3}, {3.0, 0.08, 0.15}}, 0.02, -0.03, 0.7);
         }},
        {"stageEnd", 1.4,
         [](Sound &s) {
             const int run[] = {72, 76, 79};
             for (int i = 0; i < 3; ++i)
                 s.bell(0.09 * i, pitch(run[i]), 0.6, 0.18);
             for (int midi : {72, 76, 79, 84})
                 s.bell(0.3, pitch(midi), 0.45, 0.6);
             s.clink(0.3, 4400, 0.15);
         }},
        {"wrongTileTapped", 0.28,
         [](Sound &s) {
             std::vector<Partial> buzz;
             for (int n = 1; n <= 6; ++n)
                 buzz.push_back({double(n), 1.0 / n, 0.08});
             // The two fundamentals lie 11 Hz apart and beat 11 times a second, which makes the
             // tone rough.
             s.note(0, 185, 0.7, buzz, 0.003);
             s.note(0, 196, 0.7, buzz, 0.003);
         }},
    };
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const Recipe &recipe : recipes()) {
        Sound sound(recipe.seconds);
        recipe.build(sound);
        const std::string path = folder + "/" + recipe.name + ".wav";
        // The output stream does not create folders, so the target folder must already exist.
        if (!sound.write(path)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
