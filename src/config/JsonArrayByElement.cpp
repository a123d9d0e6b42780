#include "config/JsonArrayByElement.hpp"

#include <QThread>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

using Sink = std::function<void(std::string_view)>;

void emit_span(const Sink& sink, const QByteArray& bytes, qsizetype from, qsizetype to)
{
    if (to > from) {
        sink(std::string_view(bytes.constData() + from, static_cast<std::size_t>(to - from)));
    }
}

std::size_t slice_count(std::size_t count)
{
    return (count + JsonArrayByElement::kSlice - 1) / JsonArrayByElement::kSlice;
}

// Room in a slice's text for all its elements, from the size of the first:
// the elements of one array are much alike, and a text grown piece by piece
// is copied again and again.
void reserve_for_slice(QByteArray& text, std::size_t elements)
{
    text.reserve(text.size() * static_cast<qsizetype>(elements) * 5 / 4 + 256);
}

// make(from, to) for each slice of kSlice elements (the last one maybe
// shorter), handed to take(from, texts) in order on the calling thread.
// With concurrent, the slices are made by workers of a pool of their own
// (the caller may itself be a pool's thread), each taking the next slice in
// turn, no more than a few slices ahead of the one being taken, so that only
// those are held. Each slice's texts are made and let go of in one piece.
template <typename Texts, typename Make, typename Take>
void in_slices(std::size_t count, bool concurrent, const Make& make, const Take& take)
{
    constexpr std::size_t kSlice = JsonArrayByElement::kSlice;
    const std::size_t slices = slice_count(count);
    const int cores = QThread::idealThreadCount();
    if (!concurrent || slices < 2 || cores < 2) {
        for (std::size_t from = 0; from < count; from += kSlice) {
            take(from, make(from, std::min(count, from + kSlice)));
        }
        return;
    }
    // Making an element's text costs several times writing it out: the
    // calling thread keeps up with a worker on each core. Each one more
    // holds a slice or two of texts (about a megabyte); past this many the
    // calling thread is what they wait for.
    constexpr std::size_t kMostWorkers = 16;
    const std::size_t workers = std::min({static_cast<std::size_t>(cores), slices, kMostWorkers});
    const std::size_t ahead = workers + 2;
    struct Slot {
        std::optional<Texts> texts;
        std::exception_ptr error;
    };
    std::vector<Slot> ring(ahead);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t taken = 0; // slices handed to take
    bool stop = false;
    std::atomic<std::size_t> next{0};
    QThreadPool pool;
    pool.setMaxThreadCount(static_cast<int>(workers));
    for (std::size_t w = 0; w < workers; ++w) {
        pool.start([&]() {
            for (;;) {
                const std::size_t slice = next.fetch_add(1);
                if (slice >= slices) {
                    return;
                }
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&]() { return stop || slice < taken + ahead; });
                    if (stop) {
                        return;
                    }
                }
                Slot made;
                try {
                    const std::size_t from = slice * kSlice;
                    made.texts.emplace(make(from, std::min(count, from + kSlice)));
                } catch (...) {
                    made.error = std::current_exception();
                }
                {
                    const std::lock_guard lock(mutex);
                    ring[slice % ahead] = std::move(made);
                }
                changed.notify_all();
            }
        });
    }
    const auto stop_workers = [&]() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        pool.waitForDone();
    };
    try {
        for (std::size_t slice = 0; slice < slices; ++slice) {
            Slot ready;
            {
                std::unique_lock lock(mutex);
                Slot& slot = ring[slice % ahead];
                changed.wait(lock, [&]() { return slot.texts.has_value() || slot.error; });
                ready = std::move(slot);
                slot = Slot{};
                ++taken;
            }
            changed.notify_all();
            if (ready.error) {
                std::rethrow_exception(ready.error);
            }
            take(slice * kSlice, std::move(*ready.texts));
        }
    } catch (...) {
        stop_workers();
        throw;
    }
    pool.waitForDone();
}

} // namespace

// Where one array goes in a document's text: the span that its placeholder
// takes, and what stands before each element's lines.
struct JsonArrayByElement::Place {
    const Array* array = nullptr;
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArray indent;
};

JsonArrayByElement::JsonArrayByElement()
    : marker_(QStringLiteral("array-placeholder-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

QJsonArray JsonArrayByElement::placeholder() const
{
    return QJsonArray{marker_};
}

QByteArray JsonArrayByElement::to_json(const QJsonObject& document, QJsonDocument::JsonFormat format,
                                       std::size_t count, const Element& element) const
{
    QByteArray out;
    write(document, format, {Array{this, count, element}},
          [&out](std::string_view piece) { out.append(piece.data(), static_cast<qsizetype>(piece.size())); });
    return out;
}

std::vector<JsonArrayByElement::Place> JsonArrayByElement::places_in(const QByteArray& frame, bool compact,
                                                                     const std::vector<Array>& arrays)
{
    std::vector<Place> places;
    for (const Array& array : arrays) {
        // The marker is letters, digits and hyphens: Qt writes it as it
        // is, in quotes.
        const QByteArray marker = '"' + array.writer->marker_.toLatin1() + '"';
        const qsizetype at = frame.indexOf(marker);
        if (at < 0 || frame.indexOf(marker, at + marker.size()) >= 0) {
            throw std::invalid_argument("The JSON document must hold the array placeholder exactly once.");
        }
        Place place{&array, at, at + marker.size(), {}};
        if (!compact) {
            // Indented: the marker stands alone on its line, indented one
            // step more than the array's brackets; each element's lines take
            // that indent, and an empty array keeps no line between its
            // brackets.
            const qsizetype line_start = frame.lastIndexOf('\n', at) + 1;
            place.indent = frame.mid(line_start, at - line_start);
            place.begin = line_start;
            place.end = frame.indexOf('\n', at) + 1;
        }
        places.push_back(std::move(place));
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.begin < b.begin; });
    return places;
}

void JsonArrayByElement::append_element_text(QByteArray& out, const QJsonObject& element, bool compact,
                                             std::string_view indent, bool first)
{
    const QByteArray text =
        QJsonDocument(element).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    if (!compact) {
        append_indented_in_place(out, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                 indent, first);
        return;
    }
    if (!first) {
        out += ',';
    }
    out += text;
}

bool JsonArrayByElement::append_compact_of_flat(QByteArray& out, std::string_view text, bool first)
{
    // Qt lays out an object whose members are all scalars as "{", a line
    // for each member ("    \"key\": value," with no comma after the last)
    // and "}"; the compact text has the same keys and values with no space
    // between them. A key with an escape in it, or a value that is an
    // object or an array (its lines take a deeper indent), is left to Qt.
    static constexpr std::string_view kIndent = "    ";
    if (!text.starts_with("{\n") || !text.ends_with("}\n")) {
        return false;
    }
    const qsizetype before = out.size();
    const auto refuse = [&out, before]() {
        out.truncate(before);
        return false;
    };
    if (!first) {
        out += ',';
    }
    out += '{';
    const std::size_t body_end = text.size() - 2;
    for (std::size_t line = 2; line < body_end;) {
        const std::size_t line_end = text.find('\n', line);
        if (line_end == std::string_view::npos || line_end > body_end ||
            text.substr(line, kIndent.size() + 1) != "    \"") {
            return refuse();
        }
        const std::size_t key_begin = line + kIndent.size() + 1;
        const std::size_t key_end = text.find('"', key_begin);
        if (key_end >= line_end || text.substr(key_begin, key_end - key_begin).find('\\') != std::string_view::npos ||
            text.substr(key_end, 3) != "\": ") {
            return refuse();
        }
        out.append(text.data() + key_begin - 1, static_cast<qsizetype>(key_end + 2 - (key_begin - 1)));
        out.append(text.data() + key_end + 3, static_cast<qsizetype>(line_end - (key_end + 3)));
        line = line_end + 1;
    }
    out += '}';
    return true;
}

void JsonArrayByElement::append_indented_in_place(QByteArray& out, std::string_view text, std::string_view indent,
                                                  bool first)
{
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    // JSON strings hold no raw line break: every line is the element's, and
    // each takes the indent.
    if (!first) {
        out += ",\n";
    }
    const auto indent_size = static_cast<qsizetype>(indent.size());
    for (std::size_t from = 0;;) {
        out.append(indent.data(), indent_size);
        const std::size_t at = text.find('\n', from);
        if (at == std::string_view::npos) {
            out.append(text.data() + from, static_cast<qsizetype>(text.size() - from));
            break;
        }
        out.append(text.data() + from, static_cast<qsizetype>(at + 1 - from));
        from = at + 1;
    }
}

namespace {

// The texts made for a slice of an array's elements, one after another.
struct SliceText {
    QByteArray text;
    std::vector<qsizetype> ends; // of each element's text
};

} // namespace

void JsonArrayByElement::write(const QJsonObject& document, QJsonDocument::JsonFormat format,
                               const std::vector<Array>& arrays, const Sink& sink)
{
    const bool compact = format == QJsonDocument::Compact;
    const QByteArray frame = QJsonDocument(document).toJson(format);
    const std::vector<Place> places = places_in(frame, compact, arrays);
    qsizetype done = 0;
    for (const Place& place : places) {
        emit_span(sink, frame, done, place.begin);
        const Array& array = *place.array;
        const std::string_view indent(place.indent.constData(), static_cast<std::size_t>(place.indent.size()));
        in_slices<SliceText>(
            array.count, array.concurrent,
            [&](std::size_t from, std::size_t to) {
                SliceText slice;
                slice.ends.reserve(to - from);
                for (std::size_t i = from; i < to; ++i) {
                    append_element_text(slice.text, array.element(i), compact, indent, i == 0);
                    slice.ends.push_back(slice.text.size());
                    if (i == from) {
                        reserve_for_slice(slice.text, to - from);
                    }
                }
                return slice;
            },
            [&](std::size_t, const SliceText& slice) {
                // Element by element, as each was made.
                qsizetype begin = 0;
                for (const qsizetype end : slice.ends) {
                    emit_span(sink, slice.text, begin, end);
                    begin = end;
                }
            });
        if (!compact && place.array->count > 0) {
            sink("\n");
        }
        done = place.end;
    }
    emit_span(sink, frame, done, frame.size());
}

namespace {

// What an array's elements leave for an array that repeats them: each
// element's indented text as Qt made it, and its compact text where that
// does not come from the indented one.
struct KeptSlice {
    QByteArray indented;
    std::vector<qsizetype> ends; // of each element's text in indented
    std::vector<QByteArray> compact; // null where it comes from the indented
};

// Both texts of a slice of elements where they go, and what is kept of them.
struct BothSlice {
    QByteArray compact;
    QByteArray indented;
    KeptSlice kept;
};

} // namespace

void JsonArrayByElement::write_both(const QJsonObject& document, const std::vector<Array>& arrays,
                                    const Sink& compact_sink, const Sink& indented_sink)
{
    const QByteArray compact_frame = QJsonDocument(document).toJson(QJsonDocument::Compact);
    const QByteArray indented_frame = QJsonDocument(document).toJson(QJsonDocument::Indented);
    const std::vector<Place> compact_places = places_in(compact_frame, true, arrays);
    const std::vector<Place> indented_places = places_in(indented_frame, false, arrays);
    // An array whose elements are those of another is written from the
    // texts made for the first of them in the document: each element is
    // made and serialised once, and one array's texts (the indented one;
    // the compact one comes from it) are held until the last repeat.
    const auto group_of = [](const Array& array) {
        return array.same_elements_as != nullptr ? array.same_elements_as : array.writer;
    };
    std::unordered_map<const JsonArrayByElement*, std::vector<KeptSlice>> held;
    // Both layouts keep the members in the same order.
    qsizetype compact_done = 0;
    qsizetype indented_done = 0;
    for (std::size_t p = 0; p < compact_places.size(); ++p) {
        const Place& in_compact = compact_places[p];
        const Place& in_indented = indented_places[p];
        emit_span(compact_sink, compact_frame, compact_done, in_compact.begin);
        emit_span(indented_sink, indented_frame, indented_done, in_indented.begin);
        if (in_compact.array != in_indented.array) {
            throw std::logic_error("The two layouts of a JSON document put its arrays in different orders.");
        }
        const Array& array = *in_compact.array;
        const JsonArrayByElement* group = group_of(array);
        const bool repeated_later = std::any_of(compact_places.begin() + static_cast<std::ptrdiff_t>(p) + 1,
                                                compact_places.end(), [&](const Place& later) {
                                                    return group_of(*later.array) == group &&
                                                           later.array->count == array.count;
                                                });
        const auto made = held.find(group);
        const bool repeat = made != held.end() && made->second.size() == slice_count(array.count);
        const std::vector<KeptSlice>* kept_before = repeat ? &made->second : nullptr;
        const bool keep = repeated_later && !repeat;
        const std::string_view indent(in_indented.indent.constData(),
                                      static_cast<std::size_t>(in_indented.indent.size()));
        const auto make = [&](std::size_t from, std::size_t to) {
            BothSlice slice;
            const KeptSlice* before = kept_before != nullptr ? &(*kept_before)[from / kSlice] : nullptr;
            QByteArray element_indented;
            for (std::size_t i = from; i < to; ++i) {
                std::string_view indented;
                const QByteArray* compact = nullptr;
                if (before != nullptr) {
                    const std::size_t k = i - from;
                    const qsizetype begin = k == 0 ? 0 : before->ends[k - 1];
                    indented = std::string_view(before->indented.constData() + begin,
                                                static_cast<std::size_t>(before->ends[k] - begin));
                    compact = &before->compact[k];
                    if (compact->isNull()) {
                        compact = nullptr;
                    }
                } else {
                    const QJsonObject element = array.element(i);
                    // Qt serialises the element once; its compact text
                    // comes from its indented one wherever that is plain.
                    element_indented = QJsonDocument(element).toJson(QJsonDocument::Indented);
                    indented = std::string_view(element_indented.constData(),
                                                static_cast<std::size_t>(element_indented.size()));
                    QByteArray not_plain;
                    if (!append_compact_of_flat(slice.compact, indented, i == 0)) {
                        append_element_text(not_plain, element, true, {}, i == 0);
                        slice.compact += not_plain;
                    }
                    if (keep) {
                        slice.kept.indented.append(indented.data(), static_cast<qsizetype>(indented.size()));
                        slice.kept.ends.push_back(slice.kept.indented.size());
                        slice.kept.compact.push_back(not_plain);
                    }
                }
                if (before != nullptr) {
                    if (compact != nullptr) {
                        slice.compact += *compact;
                    } else if (!append_compact_of_flat(slice.compact, indented, i == 0)) {
                        throw std::logic_error("A kept element's text is not the one it was made with.");
                    }
                }
                append_indented_in_place(slice.indented, indented, indent, i == 0);
                if (i == from) {
                    reserve_for_slice(slice.compact, to - from);
                    reserve_for_slice(slice.indented, to - from);
                    if (keep) {
                        reserve_for_slice(slice.kept.indented, to - from);
                        slice.kept.ends.reserve(to - from);
                        slice.kept.compact.reserve(to - from);
                    }
                }
            }
            // What is kept stays until the repeat: no room to spare.
            slice.kept.indented.squeeze();
            return slice;
        };
        std::vector<KeptSlice> kept;
        if (keep) {
            kept.reserve(slice_count(array.count));
        }
        in_slices<BothSlice>(array.count, array.concurrent, make, [&](std::size_t, BothSlice&& slice) {
            emit_span(compact_sink, slice.compact, 0, slice.compact.size());
            emit_span(indented_sink, slice.indented, 0, slice.indented.size());
            if (keep) {
                kept.push_back(std::move(slice.kept));
            }
        });
        if (keep) {
            held[group] = std::move(kept);
        } else if (!repeated_later && repeat) {
            held.erase(made);
        }
        if (array.count > 0) {
            indented_sink("\n");
        }
        compact_done = in_compact.end;
        indented_done = in_indented.end;
    }
    emit_span(compact_sink, compact_frame, compact_done, compact_frame.size());
    emit_span(indented_sink, indented_frame, indented_done, indented_frame.size());
}
