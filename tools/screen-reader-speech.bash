# What Orca says, read from its debug log, for tests run under tools/with-screen-reader (which
# sets SCREEN_READER_LOG), to source. An utterance is the text of one of the log's SPEECH OUTPUT
# entries, on one line: a line break in it reads as a space.
#   mark=$(speech_mark)          the log's end so far; take it before the keys whose speech is awaited
#   spoken_since MARK            the utterances after MARK, one a line, in the order spoken
#   wait_for_speech MARK ERE     succeeds as soon as an utterance after MARK matches the extended
#                                regular expression; fails after SPEECH_WAIT seconds (10 unless
#                                set), listing on the error stream what was spoken instead
# And what reached the synthesizer, from SCREEN_READER_SPEECH, after speech-dispatcher's symbol
# processing (":" there is "dois pontos:" in pt-BR), which may split an utterance over lines:
#   synthesis_mark               the file's end so far, in lines
#   synthesized_since MARK       the lines after MARK, as the synthesizer got them
#   wait_for_synthesis MARK ERE  succeeds as soon as the lines after MARK, joined by spaces into
#                                one, match ERE; fails after SPEECH_WAIT seconds, listing what came
#   say_as_orca TEXT             has speech-dispatcher say TEXT as Orca has it speak: in the
#                                desktop's language, at punctuation level "most"

speech_mark() {
    wc -l <"$SCREEN_READER_LOG"
}

# An entry is "HH:MM:SS.micro - SPEECH OUTPUT: '<text>'", then on a key's echo a space, then the
# voice it is spoken in, "{...}"; a text with line breaks goes on over lines indented by 18 spaces.
spoken_since() {
    tail -n +"$(($1 + 1))" "$SCREEN_READER_LOG" | awk -v q="'" '
        function flush() {
            if (inside && match(text, q " ?( voice=[^ {]*)?[{]")) print substr(text, 1, RSTART - 1)
            inside = 0
        }
        $0 ~ "^([0-9:.]+ - )?SPEECH OUTPUT: " q {
            flush()
            text = substr($0, index($0, q) + 1)
            inside = 1
            next
        }
        inside && /^                  / { sub(/^ +/, ""); text = text " " $0; next }
        { flush() }
        END { flush() }'
}

wait_for_speech() {
    local mark=$1 pattern=$2
    for _ in $(seq $((${SPEECH_WAIT:-10} * 20))); do
        spoken_since "$mark" | grep -Eq -- "$pattern" && return 0
        sleep 0.05
    done
    {
        echo "Orca did not say /$pattern/ within ${SPEECH_WAIT:-10} s; it said:"
        spoken_since "$mark" | sed 's/^/    /'
    } >&2
    return 1
}

synthesis_mark() {
    wc -l <"$SCREEN_READER_SPEECH"
}

synthesized_since() {
    tail -n +"$(($1 + 1))" "$SCREEN_READER_SPEECH"
}

wait_for_synthesis() {
    local mark=$1 pattern=$2
    for _ in $(seq $((${SPEECH_WAIT:-10} * 20))); do
        synthesized_since "$mark" | paste -sd ' ' | grep -Eq -- "$pattern" && return 0
        sleep 0.05
    done
    {
        echo "The synthesizer did not get /$pattern/ within ${SPEECH_WAIT:-10} s; it got:"
        synthesized_since "$mark" | sed 's/^/    /'
    } >&2
    return 1
}

say_as_orca() {
    /usr/bin/python3 - "$1" <<'END'
import os
import sys

import speechd

client = speechd.SSIPClient("screen-reader-test", address=os.environ["SPEECHD_ADDRESS"])
client.set_language(os.environ.get("SCREEN_READER_LANGUAGE", "en"))
client.set_punctuation(speechd.PunctuationMode.MOST)
client.speak(sys.argv[1])
client.close()
END
}
