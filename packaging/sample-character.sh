# Sourced by the picture scripts: write_sample_character FILE writes the
# character the README's pictures show. Agility 2, Knowledge 1, Perception 1;
# a few Agility skills, one complex with a specialization, Lockpicking at the
# cap New Player Limits put on it.
write_sample_character() {
    printf '%s\r\n' '<NAME>Mara Quill</NAME>' '<SETTING>2</SETTING>' \
        '<ATT_AGILITY>2</ATT_AGILITY>' '<ATT_APPEARANCE>0</ATT_APPEARANCE>' '<ATT_BUILD>0</ATT_BUILD>' \
        '<ATT_CREATIVITY>0</ATT_CREATIVITY>' '<ATT_FITNESS>0</ATT_FITNESS>' '<ATT_INFLUENCE>0</ATT_INFLUENCE>' \
        '<ATT_KNOWLEDGE>1</ATT_KNOWLEDGE>' '<ATT_PERCEPTION>1</ATT_PERCEPTION>' '<ATT_PSYCHE>0</ATT_PSYCHE>' \
        '<ATT_WILLPOWER>0</ATT_WILLPOWER>' '<SKILL_MELEE>2</SKILL_MELEE>' '<SKILL_FENCING>1-1</SKILL_FENCING>' \
        '<SKILL_DODGE>2</SKILL_DODGE>' '<SKILL_STEALTH>1</SKILL_STEALTH>' \
        '<SKILL_LOCKPICKING>4-1</SKILL_LOCKPICKING>' '<SKILL_HISTORY>1</SKILL_HISTORY>' >"$1"
}
