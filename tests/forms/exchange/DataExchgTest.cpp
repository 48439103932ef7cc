/*
 * Pins down the containers that carry values, objects and interfaces between forms, and the
 * sending that moves them. TnvDataExchg holds the data and TnvDataExchgParam the parameters of a
 * form, both keyed by an enum or by name. TnvDataExchgFunc pairs the two, and the linker delivers
 * data to receivers, which in these tests are frames or a replaced send function. Many
 * expectations use AsDelimitedText, which shows the stored entries in the order they were added.
 */
#include "controls/base/Form.h"
#include "forms/exchange/DataExchgFunc.h"
#include "forms/exchange/Receivers.h"
#include "platform/Exception.h"

#include <QCryptographicHash>

namespace korvale {
namespace {

using enum TExchangeKind;
using enum TExchgType;
using enum TParamTyp;
using testing::ElementsAre;

class TPosFactory : public QObject { };

// Joins the names in ordinal order before hashing, so a renamed, inserted or moved key changes the
// digest. The enum has to count up from zero without gaps.
template <typename TKey>
QByteArray DigestOfNames()
{
    QStringList names;
    for (int ordinal = 0; ordinal < QMetaEnum::fromType<TKey>().keyCount(); ++ordinal)
        names.append(TKeyedExchg<TKey>::GetEnumString(static_cast<TKey>(ordinal)));
    return QCryptographicHash::hash(names.join(u',').toLatin1(), QCryptographicHash::Md5).toHex();
}

// Forms outside the library agree with us on these names and ordinals.
TEST(ExchangeKeys, AreNeitherRenamedNorReordered)
{
    EXPECT_EQ(DigestOfNames<TParamTyp>(), "fda723539d4b8ac5987dfe0c03212f2f");
    EXPECT_EQ(DigestOfNames<TExchgType>(), "22fe7f9693d5288a898270f606691508");
    EXPECT_EQ(TnvDataExchgParam::GetEnumType(u"epAuth"_s), 37);
    EXPECT_EQ(TnvDataExchg::GetEnumType(u"ceSecurityViewKind"_s), 698);
    // The name belongs to the other enum, and an unknown name gives -1.
    EXPECT_EQ(TnvDataExchg::GetEnumType(u"epAuth"_s), -1);
}

TEST(DataExchg, AVariableIsReadAndWrittenByKeyOrByName)
{
    TnvDataExchg data;
    // Reading an absent variable gives the default and must not create an entry.
    EXPECT_EQ(data.Variable(ceKey).AsInteger(5), 5);
    EXPECT_TRUE(data.IsEmpty());

    data.Variable(ceKey).SetValue(Null());
    // An entry that holds Null still counts as empty.
    EXPECT_TRUE(data.IsEmptyVar());
    data.SetVariable(u"CEDOCTYPE"_s, 12);
    data.Variable(ceText).SetValue(u"a b"_s);
    data.SetDocType2(u"12345"_s);

    // Document types are read as four characters: 12 is filled up to 1200 and 12345 is cut to
    // 1234. The stored values stay as given, as the delimited text below shows.
    EXPECT_EQ(data.DocType(), u"1200"_s);
    EXPECT_EQ(data.DocType2(), u"1234"_s);
    EXPECT_EQ(data.Variable(u"ceText"_s).AsString(), u"a b"_s);
    data.SetTextDelimiter(u';');
    // An entry is quoted as a whole when it contains a blank, and a name keeps the spelling it was
    // first written with.
    EXPECT_EQ(data.AsDelimitedText(), u"ceKey=;CEDOCTYPE=12;\"ceText=a b\";ceDocType2=12345"_s);
}

TEST(DataExchg, ArraysObjectsAndInterfacesTravelInACopy)
{
    QObject kept;
    auto freed = std::make_unique<QObject>();
    TnvDataExchg source;
    source.SetVariable(ceKey, u"a;B;c"_s);
    // The names of the items are stored under the key itself and their values under the key with
    // this suffix. ArrayValue brings the two together.
    source.SetVariable(u"ceKey#VarArray"_s, QVariantList{10, 20, 30});
    source.SetObjs(ceObjects, {freed.get(), &kept});
    source.SetIntf(ceForm, std::make_shared<int>(1));
    source.SetIntf(ceForm, std::make_shared<int>(2));
    TnvDataExchg data;
    data.Assign(source);
    // Freed only after the copy was made, so the copy must notice it too and answer with null at
    // that position.
    freed.reset();

    // A string index is a name, compared without regard to case, and an integer is a position from
    // zero. So b gives 20 and 2 gives 30, while the string 2 is an unknown name. Unknown names and
    // positions out of range give an empty value.
    const std::pair<QVariant, QVariant> items[] = {
        {u"b"_s, 20}, {2, 30}, {u"d"_s, {}}, {u"2"_s, {}}, {3, {}}, {-1, {}}};
    for (const auto& [index, expected] : items)
        EXPECT_EQ(data.ArrayValue(ceKey, index), expected);
    // The bare suffix holds the count, and each object follows under its position from zero.
    EXPECT_EQ(data.Value(u"ceObjects__#_"_s), 2);
    EXPECT_EQ(data.Obj(u"ceObjects__#_1"_s), &kept);
    EXPECT_THAT(data.Objs(ceObjects), ElementsAre(nullptr, &kept));
    EXPECT_THAT(data.Objs(ceGrid), ElementsAre());
    EXPECT_EQ(*data.Intf<int>(ceForm), 2);
    data.Clear();
    EXPECT_EQ(data.Intf<int>(ceForm), nullptr);
}

TEST(DataExchg, MatchScoresTheShareOfEqualValues)
{
    TnvDataExchg left;
    TnvDataExchg right;
    // Nothing to compare with scores 0, but two empty exchanges agree completely.
    EXPECT_EQ(left.Match(nullptr), 0);
    EXPECT_EQ(left.Match(&right), 100);
    right.SetVariable(u"A"_s, u"X"_s);
    right.SetVariable(u"C"_s, 2);
    EXPECT_EQ(left.Match(&right), 0);
    left.SetVariable(u"A"_s, u"x"_s);
    left.SetVariable(u"B"_s, 1);
    left.SetObj(u"A"_s, &left);
    // Of A and B only A has an equal on the other side, where x matches X, so the score is 50. The
    // object stored under A does not count yet.
    EXPECT_EQ(left.Match(&right), 50);
    left.SetMatchObjects(true);
    // Once objects are compared, the one that only the left side has rules out a match.
    EXPECT_EQ(left.Match(&right), 0);
}

TEST(DataExchgParam, ASingletonMatchesOnlyByTheKeysThatBothSidesName)
{
    TnvDataExchgParamDB open;
    TnvDataExchgParamDB request;
    // The default keys, as ordinals; 37 is epAuth.
    EXPECT_THAT(open.SingletonMatch(), ElementsAre(37, 56, 30, 35));
    open.SetAuthorization(u"racuni"_s);
    request.SetAuthorization(u"RACUNI"_s);
    EXPECT_EQ(open.Match(&request), 100);

    request.Kind().SetValue(1);
    // The kind is among the default keys of both sides and differs, so the equal authorization
    // does not help.
    EXPECT_EQ(open.Match(&request), 0);
    request.SetSingletonMatch({epAuth});
    // With epAuth as the only common key the kind no longer rules the match out, but it still
    // lowers the score.
    EXPECT_NEAR(open.Match(&request), 66.67, 0.01);
    request.SetSingletonMatch({epText});
    // The open form does not name epText among its keys, so no common key is left that could
    // refuse.
    EXPECT_EQ(open.Match(&request), 100);
    request.Clear();
    EXPECT_EQ(request.SingletonMatch(), open.SingletonMatch());
}

TEST(DataExchgParam, PropertiesFollowEachOther)
{
    TnvDataExchgParamDB params;
    EXPECT_EQ(params.OrderBy(), u"acKey"_s);
    EXPECT_TRUE(params.Visible());
    params.SetShowModalAndFree(true);
    EXPECT_FALSE(params.Visible());

    params.SetVariable(epDFMFormName, u"frmOrders"_s);
    EXPECT_EQ(params.RunSQLMenuFrom(), u"frmOrders"_s);
    params.SetRunSQLMenuFrom({});
    // The form name serves only until a value is set. An empty value that was set explicitly wins
    // over it.
    EXPECT_EQ(params.RunSQLMenuFrom(), QString());

    TPosFactory factory;
    params.SetFactory(&factory);
    EXPECT_EQ(params.Dept(), TnvDept::nvPOS);
    params.SetDept(TnvDept::nvNone);
    // The department follows from the factory until one is set, and nvNone counts as set.
    EXPECT_EQ(params.Dept(), TnvDept::nvNone);
}

TEST(DataExchgParam, AMergeTakesWhatIsGivenAndAFreedComponentIsForgotten)
{
    auto owner = std::make_unique<QWidget>();
    QWidget panel;
    auto* edit = new QWidget(&panel);
    TnvDataExchgParam params;
    params.SetReturnControl(edit);
    params.SetText(u"kept"_s);
    params.SetTemplate(u"old"_s);
    TnvDataExchgParam more;
    more.SetTemplate(u"new"_s);
    more.SetOwnerSet(owner.get());
    more.SetParentSet(owner.get());
    more.SetPositionLeftTop({3, 4});
    more.AddSingletonMatch({epText, epAuth});

    // With true the source is emptied by the merge. What it gave replaces the old value, as with
    // the template, and what it lacked, such as the text and the return control, stays.
    params.MergeWith(&more, true);
    EXPECT_TRUE(more.IsEmpty());
    EXPECT_EQ(params.AsDelimitedText(), u"epText=kept,epTemplate=new"_s);
    EXPECT_EQ(params.OwnerSet(), owner.get());
    EXPECT_EQ(params.PositionLeftTop(), QPoint(3, 4));
    EXPECT_EQ(params.ReturnControl(), edit);
    // The added keys join the defaults without duplicates: epAuth is already there as 37, so only
    // 66, epText, is new.
    EXPECT_THAT(params.SingletonMatch(), ElementsAre(37, 56, 30, 66));

    // Freed components must be forgotten even by parameters that may no longer be changed.
    params.SetReadOnly(true);
    owner.reset();
    delete edit;
    EXPECT_FALSE(params.IsFormOwned());
    EXPECT_FALSE(params.IsExchg(epParentSet));
    // The parent is still known after the control itself is gone.
    EXPECT_EQ(params.ReturnControlParent(), &panel);
}

TEST(DataExchgParam, AReadOnlyExchangeChangesOnlyByForceAndPassesThatDownItsLinks)
{
    TnvDataExchgParam form;
    TnvDataExchgParam request;
    TnvDataExchgParam creator;
    form.SetText(u"own"_s);
    form.SetReadOnly(true);
    request.SetText(u"other"_s);

    // These four changes are ignored without an error. Only the forced one below gets through.
    form.Clear();
    form.Assign(request);
    form.MergeWith(&request, false);
    form.Kind().SetValue(1);
    form.ForceVariable(epCreateVisible, false);
    EXPECT_EQ(form.AsDelimitedText(), u"epText=own,epCreateVisible=False"_s);
    EXPECT_TRUE(form.ReadOnly());

    form.SetInternalExchgLink(&request);
    request.SetInternalExchgLink(&creator);
    // Closes a circle between request and creator, so the merge along the links has to recognise
    // where it has been in order to end.
    creator.SetInternalExchgLink(&request);
    form.MergeToInternalLinks();
    EXPECT_EQ(creator.AsDelimitedText(), form.AsDelimitedText());
    creator.Assign(form);
    // Assign copies the values but not the write protection.
    EXPECT_FALSE(creator.ReadOnly());
}

TEST(DataExchgFunc, APairOfAFormLivesAsLongAsTheFormAndAnyOtherIsTemporary)
{
    auto form = std::make_unique<TForm>();
    QObject factory;
    const QPointer<TnvDataExchgFunc> ofForm = new TnvDataExchgFuncDB(form.get());
    const QPointer<TnvDataExchg> temporary = &(new TnvDataExchgFunc(&factory))->Data();

    TnvDataExchgFunc::ClearExchg();
    EXPECT_TRUE(temporary.isNull());
    // Neither half of a form's pair can be freed on its own. Only the end of the form takes the
    // pair with it.
    EXPECT_THROW(ofForm->Params().Free(), EAbort);
    EXPECT_THROW(ofForm->Free(), EAbort);
    form.reset();
    EXPECT_TRUE(ofForm.isNull());
}

TEST(FormLinker, OnlyAReadBringsAnswersBack)
{
    TTestFrame frame;
    QList<TExchangeKind> kinds;
    frame.OnReceive = [&](TnvDataExchg& data) {
        kinds.append(data.ExchgKind());
        data.SetVariable(ceValue, 7);
    };
    TnvDataExchg data;
    data.SetVariable(ceKey, 1);

    // A read asks the receiver to write, hence exkWrite, and its 7 comes back into data. The merge
    // then sends both values and leaves data empty, so the last send carries nothing. The 7 that
    // the receiver sets again does not return.
    EXPECT_TRUE(data.ReadAll(&frame));
    EXPECT_TRUE(data.SendMerge(&frame));
    EXPECT_TRUE(data.SendAll(&frame));
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_THAT(frame.Received, ElementsAre(u"ceKey=1"_s, u"ceKey=1,ceValue=7"_s, QString()));
    EXPECT_THAT(kinds, ElementsAre(exkWrite, exkMerge, exkRead));
}

TEST(FormLinker, AnErrorOfTheReceiverReachesTheSenderWithTheAnswersSoFar)
{
    QObject receiver;
    // Answers first and fails afterwards, so the sender can be checked for what was set before the
    // error.
    const TScopedSendFunction send([](QObject*, TnvDataExchg* data, TExchangeKind) -> bool {
        data->SetVariable(ceValue, 7);
        throw EInvalidOperation(u"refused"_s);
    });
    TnvDataExchg data;
    EXPECT_THROW(data.ReadAll(&receiver), EInvalidOperation);
    EXPECT_EQ(data.Value(ceValue), 7);
}

TEST(FormLinker, AReceiverMayFreeItselfItsNeighbourAndTheSender)
{
    auto* sender = new QObject;
    auto* first = new TTestFrame;
    auto* second = new TTestFrame;
    TTestFrame third;
    // Deletes the frame whose handler is running. This works because the frame calls a copy of its
    // handler, which keeps the captured pointers alive.
    first->OnReceive = [=](TnvDataExchg&) {
        delete second;
        delete sender;
        delete first;
    };
    // Belongs to the sender and goes with it in the middle of the delivery, so it must not be
    // touched or deleted after SendAll.
    auto* data = new TnvDataExchg(sender);
    data->SetVariable(ceKey, 1);

    // The second frame is gone before its turn, which makes the result false, but the third still
    // gets the data.
    EXPECT_FALSE(data->SendAll(TnvComponentArray{first, second, &third}));
    EXPECT_THAT(third.Received, ElementsAre(u"ceKey=1"_s));
}

} // namespace
} // namespace korvale
