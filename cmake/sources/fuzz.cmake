# Fuzz targets: each feeds any bytes to the game's own readers and checks what they promise. The
# normal builds run every target over its seed corpus and regression inputs under ctest
# (fuzz_replay); scripts/fuzz builds them with clang's libFuzzer and fuzzes them.

brum_fuzz(xml_number SOURCES fuzz/xml_number/XmlNumberFuzz.cpp)
brum_fuzz(input_script SOURCES fuzz/input_script/InputScriptFuzz.cpp)
brum_fuzz(settings SOURCES fuzz/settings/SettingsFuzz.cpp)
brum_fuzz(level_document SOURCES fuzz/level_document/LevelDocumentFuzz.cpp tools/level_check/LevelRules.cpp)
brum_fuzz(local_store SOURCES fuzz/local_store/LocalStoreFuzz.cpp)
brum_fuzz(record_boot SOURCES fuzz/record_boot/RecordBootFuzz.cpp)
brum_fuzz(clip_document SOURCES fuzz/clip_document/ClipDocumentFuzz.cpp)
brum_fuzz(wav_file SOURCES fuzz/wav_file/WavFileFuzz.cpp)
brum_fuzz(local_backend SOURCES fuzz/local_backend/LocalBackendFuzz.cpp)
brum_fuzz(tank_record SOURCES fuzz/tank_record/TankRecordFuzz.cpp)
brum_fuzz(share_settings SOURCES fuzz/share_settings/ShareSettingsFuzz.cpp)
brum_fuzz(http_answer SOURCES fuzz/http_answer/HttpAnswerFuzz.cpp)
