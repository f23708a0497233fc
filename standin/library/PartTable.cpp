/*
 * Holds the shipped catalogue as two tables: subtypes, which only classify, and the placeable
 * parts below them. Rows refer to their parent by its name, so renaming a subtype means changing
 * the rows that name it. A part's parent settles where it is classified, while its kind, built by
 * a Make function, settles how it behaves; the two are chosen independently. The subtype table is
 * a compile-time constant, and the part table is built at the first call of GetPartTable.
 */
#include "standin/library/PartTable.h"

#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

// These aliases serve both tables: they give the domain of generated ports in the subtype rows and
// the argument of the Make functions in the part rows.
constexpr PartDomain Duct = PartDomain::Duct;
constexpr PartDomain Pipe = PartDomain::Pipe;
constexpr PartDomain Tray = PartDomain::Tray;

// The subtypes that the module knows by their GUIDs. Parents come before their children.
// clang-format off
constexpr SubtypeRow Subtypes[] = {
    {"Model Element", "F938E33A-329D-4A36-BE3E-85E126820996"},
    {"Drawing Aid", "4FD10D67-2F29-4844-A65A-6597589B0CB5", "Model Element"},
    {"MEP_m_ConnectionsMEP_4", "9784BCC8-1D53-4197-B6A9-F588AA5459D3", "Model Element"},
    {"MEP Element", "9BCE6139-F733-4E13-B439-AAF1AF232B89", "Model Element", 150},

    {"Duct Segment Base", "E5EDF4D7-7112-49EF-A96D-B5E4F3B48BDE", "MEP Element"},
    {"Duct Bend Base", "ADE2B376-F688-4E48-BC3F-BC7BAB38A27B", "MEP Element"},
    {"Duct Transition Base", "EE223F0B-1BAA-4314-A4C6-6E757912D939", "MEP Element"},
    {"Duct Tee Base", "7B952C32-A009-4B85-B842-F5FEB3589F2F", "MEP Element"},
    {"Duct Terminal Base", "9A2D1C1C-6B58-4630-9B72-EF4484685FCF", "MEP Element", 250},
    {"Equipment Base", "0D6515ED-B372-41C6-8291-C527CE94BA43", "MEP Element", 270},
    {"Duct Take-off Base", "D1A6C1DC-BF06-4D81-BE7C-6965CC6ADD95", "MEP Element"},
    {"Duct Wye Base", "03F25003-45CC-4A4F-9FD0-0C3F3476F71F", "MEP Element"},
    {"Duct In-line Device Base", "2D6BCAE1-BAF8-4ACD-BE60-D38D0F934C7C", "MEP Element", 253},
    {"Duct Fitting Base", "2E9E2CF0-3B67-4D99-841D-FE78BBC31295", "MEP Element", 251},
    {"Duct Flexible Segment Base", "C662D93A-2684-4047-A3D0-95C82D1BD0A8", "MEP Element"},
    {"Pipe Segment Base", "18651512-C4DA-4D32-BEB8-59514636063E", "MEP Element"},
    {"Pipe Bend Base", "FB6FB6DD-54E3-41DE-9B37-35DDAF2B2A66", "MEP Element"},
    {"Pipe Tee Base", "341EFBBF-7998-4F5D-97F6-77BBA197D4DB", "MEP Element"},
    {"Pipe Terminal Base", "26ED49D3-4ABC-463A-A2A1-DC5BA8212377", "MEP Element", 261},
    {"Pipe Wye Base", "5B300508-D5C7-414A-AB3E-A1E9834CC0DD", "MEP Element"},
    {"Pipe Transition Base", "C7D3B604-E46E-47CF-A314-80B222D09BC7", "MEP Element"},
    {"Pipe Take-off Base", "28A29D2B-4F2B-4341-A231-E7FDA30013C4", "MEP Element"},
    {"Pipe In-line Device Base", "19A86D81-F85A-492A-8A09-D43D8AA09F78", "MEP Element", 263},
    {"Pipe Fitting Base", "98999889-93DA-4729-9729-0D878A2A8B11", "MEP Element", 262},
    {"Cable Carrier Segment Base", "75644B45-8A49-4FAB-A52A-5D916723E205", "MEP Element"},
    {"Cable Carrier Bend Base", "BD898879-DDA5-46FF-BE91-CD7D3B349677", "MEP Element"},
    {"Cable Carrier Tee Base", "C615D174-A6D9-4B2B-953D-921B457B4B49", "MEP Element"},
    {"Cable Carrier Reducer Base", "496CC358-F0F8-45C9-97E4-DFAC03DA6285", "MEP Element"},
    {"Cable Carrier Fitting Base", "57860FB9-FA18-4D9A-AC7B-AF9B158050DF", "MEP Element"},

    {"Duct Junction Base", "136EE28C-49BF-4C7B-8866-124019E82096", "Duct Fitting Base"},
    {"Duct Obstruction Base", "80782754-4EA2-475F-BDB5-88E2B13C1839", "Duct Fitting Base"},
    {"Duct Vertical Obstruction Base", "A357B8A0-4696-4F61-A74C-0E004AC88103", "Duct Fitting Base"},
    {"Duct Offset Base", "2564D2B8-408C-4ED6-980E-DE61A8072F84", "Duct Fitting Base"},
    {"Duct End Cap Base", "3DA15F69-23DE-42E0-844F-64CF52490D5C", "Duct Fitting Base"},
    {"Duct Nested Junction Base", "81FAAE20-8943-4271-8BF2-02D27177552A", "Duct Fitting Base"},
    {"Pipe Sanitary Tee Base", "1266C57C-5210-4270-9930-2936B24EEDFD", "Pipe Tee Base"},
    {"Pipe Combination Wye Base", "A1EB8235-C205-48B2-BB3F-1A47532F91C3", "Pipe Wye Base"},
    {"Pipe Cross Base", "BA22C96A-69AC-4DDD-8633-10DFC0A72E33", "Pipe Fitting Base"},
    {"Pipe Double Sanitary Tee Base", "901559EC-C7AE-4A0A-BC12-57CDA82C7332", "Pipe Fitting Base"},
    {"Pipe Double Wye Base", "9C6D1D82-E2E6-42B7-B824-B771131AC65D", "Pipe Fitting Base"},
    {"Pipe Double Combination Wye Base", "9890BE4A-93CA-4467-86D1-96DEB1317653", "Pipe Fitting Base"},
    {"Pipe Junction Base", "9F5ABB87-0F91-4770-AB31-96A4E47569D2", "Pipe Fitting Base"},
    {"Cable Carrier Cross Base", "9E5CBC9A-7F44-4C37-B0EF-AA898710330A", "Cable Carrier Fitting Base"},
    {"Cable Carrier Wye Base", "D4A915E5-8B91-49E6-BCCA-5C34D55E8D5F", "Cable Carrier Fitting Base"},
    {"Cable Carrier Junction Base", "07F87269-1DF9-407E-8AF8-394AE8D68496", "Cable Carrier Fitting Base"},

    {"Custom Duct Fitting Base", "7284FB40-9730-4BF4-99DE-183879C1C29E", "Duct Fitting Base", 299, Duct, 18},
    {"Custom Pipe Fitting Base", "A39DE2F8-431A-4098-964D-95C39A41F88C", "Pipe Fitting Base", 303, Pipe, 18},
    {"Custom Duct Terminal Base", "207199BD-1312-4DB6-9631-C4792874C0A1", "Duct Terminal Base", 300, Duct, 1},
    {"Custom Pipe Terminal Base", "1C3428CF-3BBB-49E3-8718-EACBC44B481E", "Pipe Terminal Base", 304, Pipe, 1},
    {"Custom Duct In-line Device Base", "57F77A94-6DA0-4820-B387-BCB90712CD89", "Duct In-line Device Base", 301, Duct, 2},
    {"Custom Pipe In-line Device Base", "7801A021-7C01-4D18-918E-6B565E06D5DC", "Pipe In-line Device Base", 305, Pipe, 2},
    {"Custom Equipment Base", "B3CE0129-1DB4-420F-BE16-2477A2CD45D9", "Equipment Base", 302, Duct, 18},
};
// clang-format on

constexpr BranchLayout Wye{.leaning = true};
// Used for the pipe cross and the cable tray cross. Neither leaning nor an offset is set here, so
// both keep the defaults of BranchLayout.
constexpr BranchLayout FourWay{.count = BranchLayout::Count::MirroredPair};
// A combination wye ends in a bend that brings its branch square to the run, so only the wyes lean.
constexpr BranchLayout SanitaryTee{.offset = 0.03};
// Has the same values as SanitaryTee, so MakeJunction gets equal arguments for both parts, and
// they differ by name, GUID and parent. As a constant of its own it can be changed without
// touching the sanitary tee.
constexpr BranchLayout CombinationWye{.offset = 0.03};
// The pair is independent here, unlike the mirrored pair of FourWay, while the offset is that of
// the single combination wye. The two offsets are separate literals, so a change to one does not
// carry over to the other.
constexpr BranchLayout DoubleCombinationWye{.count = BranchLayout::Count::IndependentPair, .offset = 0.03};

/// Saved projects name a part by its GUID, so a part keeps its serial number for good.
constexpr VM::Guid Serial(std::uint64_t number)
{
    // The upper half is the same for all serial parts, and the number is added to the lower half,
    // whose last 32 bits are zero. Serial(35) thus ends in 00000023, as 35 is 0x23. The number is
    // independent of the row's place in the table, so rows may be moved, but a new part needs a
    // number that no other row uses: PartLibrary maps a main GUID to a single part.
    return {0x5C0E7A1D'93B4'4F26, 0x8A51'C0DE'0000'0000 + number};
}

}  // namespace

// The span views a constant array, so it stays valid for the whole run. "Model Element" is the
// first row and the only one without a parent; PartLibrary returns its first part as the top of
// every ancestry, so no row belongs before it. Values left out at the end of a row mean no support
// id and no generated ports. The seven "Custom" rows fill in all of them: "Custom Pipe Terminal
// Base" has id 304 and declares parameters for 1 pipe port.
std::span<const SubtypeRow> GetSubtypeTable()
{
    return Subtypes;
}

// The static vector is built once, even when threads race for the first call, and later calls
// return the same rows and share their kinds. Tool codes have four characters, padded with spaces
// as in "FD  ", and no code occurs twice, so a tool has one default. Rows without a code are no
// tool's default. "Pipe Straight 12" passes {} for the code in order to reach the legacy flag
// behind it; its kind is made just like that of "Pipe Straight 13", which holds "PRS ".
// "Connection Marker" has a fixed GUID instead of a serial one.
const std::vector<PartRow>& GetPartTable()
{
    // clang-format off
    static const std::vector<PartRow> parts{
        {"Duct Straight 13", Serial(1), "Duct Segment Base", MakeStraight(Duct), "DRS "},
        {"Duct Bend 13", Serial(2), "Duct Bend Base", MakeBend(Duct), "DBF "},
        {"Duct Transformer 13", Serial(3), "Duct Transition Base", MakeTransition(Duct), "DTF "},
        {"Duct Tee 13", Serial(4), "Duct Tee Base", MakeJunction(Duct), "DTJ "},
        {"Duct Wye 13", Serial(5), "Duct Wye Base", MakeJunction(Duct, Wye), "DWJ "},
        {"Duct Take-off 13", Serial(6), "Duct Take-off Base", MakeTakeOff(Duct), "DTOJ"},
        {"Flexible Duct 13", Serial(7), "Duct Flexible Segment Base", MakeFlexibleDuct(), "FD  "},
        {"Duct Mitered Obstruction 13", Serial(8), "Duct Obstruction Base", MakeObstruction(), "DFF "},
        {"Duct Vertical Obstruction", Serial(9), "Duct Vertical Obstruction Base", MakeVerticalObstruction()},
        {"Duct Offset", Serial(10), "Duct Offset Base", MakeOffset()},
        {"Duct End Cap", Serial(11), "Duct End Cap Base", MakeEndCap()},
        {"Duct Coupling", Serial(12), "Duct Fitting Base", MakeInlineDevice(Duct, 0.1, InlineSign::None)},
        {"Angle Filter 13", Serial(13), "Duct In-line Device Base", MakeInlineDevice(Duct, 0.3, InlineSign::Filter), "DIL "},
        {"Circ Louver Face Ceiling Diffuser 13", Serial(14), "Duct Terminal Base", MakeTerminal(Duct), "DFT "},

        {"Pipe Straight 13", Serial(15), "Pipe Segment Base", MakeStraight(Pipe), "PRS "},
        {"Pipe Bend 13", Serial(16), "Pipe Bend Base", MakeBend(Pipe), "PBF "},
        {"Pipe Transformer 13", Serial(17), "Pipe Transition Base", MakeTransition(Pipe), "PTF "},
        {"Pipe Tee 13", Serial(18), "Pipe Tee Base", MakeJunction(Pipe), "PTJ "},
        {"Pipe Sanitary Tee", Serial(19), "Pipe Sanitary Tee Base", MakeJunction(Pipe, SanitaryTee)},
        {"Pipe Wye 13", Serial(20), "Pipe Wye Base", MakeJunction(Pipe, Wye), "PWJ "},
        {"Pipe Combination Wye", Serial(21), "Pipe Combination Wye Base", MakeJunction(Pipe, CombinationWye)},
        {"Pipe Double Combination Wye 13", Serial(22), "Pipe Double Combination Wye Base", MakeJunction(Pipe, DoubleCombinationWye), "PFF "},
        {"Pipe Cross", Serial(23), "Pipe Cross Base", MakeJunction(Pipe, FourWay)},
        {"Pipe Take-off 13", Serial(24), "Pipe Take-off Base", MakeTakeOff(Pipe), "PTOJ"},
        {"Globe Valves 13", Serial(25), "Pipe In-line Device Base", MakeInlineDevice(Pipe, 0.2, InlineSign::Valve), "PIL "},
        {"Dry Sprinkler 13", Serial(26), "Pipe Terminal Base", MakeTerminal(Pipe), "PFT "},
        {"Close Coupled End Suct Pump 13", Serial(27), "Equipment Base", MakePump(), "FE  "},

        {"Cable Tray 13", Serial(28), "Cable Carrier Segment Base", MakeStraight(Tray), "CRS "},
        {"Cable Tray Bend 13", Serial(29), "Cable Carrier Bend Base", MakeBend(Tray), "CBF "},
        {"Cable Tray Reducer 13", Serial(30), "Cable Carrier Reducer Base", MakeTransition(Tray), "CTF "},
        {"Cable Tray Tee 13", Serial(31), "Cable Carrier Tee Base", MakeJunction(Tray), "CTJ "},
        {"Cable Tray Cross 13", Serial(32), "Cable Carrier Cross Base", MakeJunction(Tray, FourWay), "CFF "},
        {"Cable Tray Wye", Serial(33), "Cable Carrier Wye Base", MakeJunction(Tray, Wye)},

        {"Pipe Straight 12", Serial(34), "Pipe Segment Base", MakeStraight(Pipe), {}, /*legacy=*/true},
        {"Plain Object", Serial(35), "Model Element", MakePlainObject()},
        {"Clearance Zone", Serial(36), "Drawing Aid", MakePlainObject()},
        {"Connection Marker", VM::Guid("7000019C-0C91-4D46-A3C2-38ACD364C33F"), "Model Element", MakeConnectionMarker()},
    };
    // clang-format on
    return parts;
}

}  // namespace Standin
