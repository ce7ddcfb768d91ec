<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BarcodeSettingsPage</name>
    <message>
        <source>读取反相条码</source>
        <translation>Read inverted barcodes</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>String</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>实数</source>
        <translation>Real number</translation>
    </message>
    <message>
        <source>英文字母</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Fixed data</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>参考索引文件</source>
        <translation>Lookup reference</translation>
    </message>
    <message>
        <source>延续上一行</source>
        <translation>Continues the line above</translation>
    </message>
    <message>
        <source>布尔值</source>
        <translation>Boolean</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>扫描器</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>键  盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>都可以</source>
        <translation>Either</translation>
    </message>
    <message>
        <source>第一索引文件</source>
        <translation>First lookup file</translation>
    </message>
    <message>
        <source>第二索引文件</source>
        <translation>Second lookup file</translation>
    </message>
    <message>
        <source>第三索引文件</source>
        <translation>Third lookup file</translation>
    </message>
    <message>
        <source>存入数据文件</source>
        <translation>Store in the data file</translation>
    </message>
    <message>
        <source>更新索引文件</source>
        <translation>Update the lookup file</translation>
    </message>
    <message>
        <source>存入并更新</source>
        <translation>Store and update</translation>
    </message>
    <message>
        <source>往下传递</source>
        <translation>Pass on</translation>
    </message>
    <message>
        <source>输出纪录</source>
        <translation>Output record</translation>
    </message>
    <message>
        <source>输出屏幕</source>
        <translation>Output screen</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>显示警告信息</source>
        <translation>Show a warning</translation>
    </message>
    <message>
        <source>插入到索引文件</source>
        <translation>Insert into the lookup file</translation>
    </message>
    <message>
        <source>显示警告信息并插入</source>
        <translation>Show a warning and insert</translation>
    </message>
    <message>
        <source>不重复</source>
        <translation>None</translation>
    </message>
    <message>
        <source>重复一次</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>重复二次</source>
        <translation>Twice</translation>
    </message>
    <message>
        <source>重复三次</source>
        <translation>Three times</translation>
    </message>
    <message>
        <source>红外线传输座</source>
        <translation>Infrared cradle</translation>
    </message>
    <message>
        <source>标准 IrDA</source>
        <translation>Standard IrDA</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>系统设定</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>编辑数据</source>
        <translation>Edit data</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation>Delete data</translation>
    </message>
    <message>
        <source>设定日期时间</source>
        <translation>Set date and time</translation>
    </message>
    <message>
        <source>下载系统程序</source>
        <translation>Download system program</translation>
    </message>
    <message>
        <source>下载索引文件</source>
        <translation>Download lookup file</translation>
    </message>
    <message>
        <source>设定上传端口</source>
        <translation>Upload port</translation>
    </message>
    <message>
        <source>设定下载端口</source>
        <translation>Download port</translation>
    </message>
    <message>
        <source>设定传输速度</source>
        <translation>Transfer speed</translation>
    </message>
    <message>
        <source>设定屏幕背光</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>设定删除数据</source>
        <translation>Delete data after upload</translation>
    </message>
    <message>
        <source>数据笔数提示</source>
        <translation>Record count prompt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>设计、试用 K36 终端机的应用程序模板，并与终端机传输程序和数据。</source>
        <translation>Design and try application templates for the K36 terminal, and move programs and data to and from the terminal.</translation>
    </message>
    <message>
        <source>这次运行的界面语言：zh (中文) 或 en (English)。</source>
        <translation>The language of this run: zh (Chinese) or en (English).</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>file</translation>
    </message>
    <message>
        <source>要打开的程序模板 (*.ATC, *.atx)。</source>
        <translation>The program template to open (*.ATC, *.atx).</translation>
    </message>
    <message>
        <source>[文件]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>未知的语言: %1 (可用 zh 或 en)</source>
        <translation>Unknown language: %1 (use zh or en)</translation>
    </message>
    <message>
        <source>一次只能打开一个文件</source>
        <translation>Only one file can be opened at a time</translation>
    </message>
</context>
<context>
    <name>CommandMenu</name>
    <message>
        <source>通过 RS-232 或 IrDA...</source>
        <translation>Via RS-232 or IrDA...</translation>
    </message>
    <message>
        <source>通过红外线传输座...</source>
        <translation>Via the infrared cradle...</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>传输端口设定...</source>
        <translation>Port settings...</translation>
    </message>
    <message>
        <source>下载程序</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>下载索引文件</source>
        <translation>Download lookup file</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>多台终端机...</source>
        <translation>Several terminals...</translation>
    </message>
    <message>
        <source>导入索引数据...</source>
        <translation>Import lookup data...</translation>
    </message>
    <message>
        <source>查看已接收的数据...</source>
        <translation>View received data...</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>帮助...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>(无)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>终端转到哪里：主菜单、一个窗体或一个菜单。列表中显示窗体和菜单的名称，(空) 表示还没有内容。</source>
        <translation>Where the terminal goes: the main menu, a form or a menu. The list shows the forms&apos; and menus&apos; names; (empty) marks one with nothing in it yet.</translation>
    </message>
    <message>
        <source>勾选后，终端在进入这项功能前要求输入安全密码。</source>
        <translation>When ticked, the terminal asks for the security password before this function.</translation>
    </message>
    <message>
        <source>勾选后，终端在修改这项系统设定前要求输入安全密码。</source>
        <translation>When ticked, the terminal asks for the security password before this system setting is changed.</translation>
    </message>
    <message>
        <source>这项系统设定在终端上的初始值。</source>
        <translation>The initial value of this system setting on the terminal.</translation>
    </message>
    <message>
        <source>保留所做的修改并关闭 (Enter)。</source>
        <translation>Keep the changes and close (Enter).</translation>
    </message>
    <message>
        <source>关闭而不保留所做的修改 (Esc)。</source>
        <translation>Close without keeping the changes (Esc).</translation>
    </message>
    <message>
        <source>把所有页的修改存入模板并关闭 (Enter)。之前模板不会改变。</source>
        <translation>Store the changes of every page in the template and close (Enter). Until then the template does not change.</translation>
    </message>
    <message>
        <source>关闭而不保留任何一页的修改 (Esc)；有修改时会先询问。</source>
        <translation>Close without keeping the changes of any page (Esc); after a change it asks first.</translation>
    </message>
    <message>
        <source>选择要编辑的窗体 (1 到 10)。每个窗体是终端上的一个输入画面。</source>
        <translation>Choose the form to edit (1 to 10). Each form is one entry screen on the terminal.</translation>
    </message>
    <message>
        <source>在这个窗体中按 Esc 键时终端转到哪里。</source>
        <translation>Where the terminal goes when Esc is pressed in this form.</translation>
    </message>
    <message>
        <source>窗体填完后终端转到哪里；选本窗体就重新开始这个窗体。</source>
        <translation>Where the terminal goes once the form is complete; choosing this form starts it again.</translation>
    </message>
    <message>
        <source>加到收集的每笔数据中的日期及其格式；“无”表示不加。</source>
        <translation>The date added to each collected record, and its format; None adds none.</translation>
    </message>
    <message>
        <source>加到收集的每笔数据中的时间及其格式；“无”表示不加。</source>
        <translation>The time added to each collected record, and its format; None adds none.</translation>
    </message>
    <message>
        <source>这个窗体使用的索引文件 (在“索引文件”页中定义)。</source>
        <translation>The lookup file this form uses (defined on the lookup files page).</translation>
    </message>
    <message>
        <source>填完的一笔数据如何处理：存入数据文件、更新索引文件、两者都做、往下传递或输出。</source>
        <translation>What is done with a completed record: stored in the data file, used to update the lookup file, both, passed on, or output.</translation>
    </message>
    <message>
        <source>这一行在终端上显示的提示文字，最多 15 个字节 (一个汉字占 2 个字节)。</source>
        <translation>The prompt the terminal shows on this line: at most 15 bytes (a Chinese character takes 2).</translation>
    </message>
    <message>
        <source>这一行的数据类型：“无”是空行；字符串、整数、实数、英文字母和布尔值要输入；“提示”只显示文字；“延续上一行”接着上一行的提示和数据。</source>
        <translation>The line&apos;s data type: None leaves it empty; string, integer, real number, letters and Boolean take input; prompt only shows its text; continuation carries on the line above.</translation>
    </message>
    <message>
        <source>这一行的数据从哪里输入：扫描器、键盘或都可以。</source>
        <translation>Where this line&apos;s data comes from: the scanner, the keyboard or either.</translation>
    </message>
    <message>
        <source>至少要输入几个字符 (0 到 50)。</source>
        <translation>The fewest characters the line takes (0 to 50).</translation>
    </message>
    <message>
        <source>最多可以输入几个字符 (0 到 50)；布尔值固定为 1。</source>
        <translation>The most characters the line takes (0 to 50); a Boolean line takes 1.</translation>
    </message>
    <message>
        <source>这一行对应窗体索引文件的哪个字段；“无”表示不对应。</source>
        <translation>Which field of the form&apos;s lookup file this line goes with; None for no field.</translation>
    </message>
    <message>
        <source>这一行的高级属性：固定长度、初始值、前缀码、后缀码、截取部分条码等。</source>
        <translation>This line&apos;s advanced attributes: fixed length, initial value, prefix, suffix, partial barcode capture and more.</translation>
    </message>
    <message>
        <source>选择要编辑的菜单 (1 到 10)。</source>
        <translation>Choose the menu to edit (1 to 10).</translation>
    </message>
    <message>
        <source>在这个菜单中按 Esc 键时终端转到哪里。</source>
        <translation>Where the terminal goes when Esc is pressed in this menu.</translation>
    </message>
    <message>
        <source>勾选后，菜单名称作为标题显示在选项上方。</source>
        <translation>When ticked, the menu&apos;s name is shown above its options as its title.</translation>
    </message>
    <message>
        <source>菜单的名称，最多 15 个字节 (一个汉字占 2 个字节)。</source>
        <translation>The menu&apos;s name: at most 15 bytes (a Chinese character takes 2).</translation>
    </message>
    <message>
        <source>终端保存菜单名称 (由终端处理，模拟器不处理)。</source>
        <translation>The terminal saves the menu&apos;s name (the terminal acts on it; the simulator does not).</translation>
    </message>
    <message>
        <source>终端保存所选的选项 (由终端处理，模拟器不处理)。</source>
        <translation>The terminal saves the chosen option (the terminal acts on it; the simulator does not).</translation>
    </message>
    <message>
        <source>终端把所作的选择往下传递给下一步 (由终端处理，模拟器不处理)。</source>
        <translation>The terminal passes the choice on to the next step (the terminal acts on it; the simulator does not).</translation>
    </message>
    <message>
        <source>这个选项在菜单上显示的文字，最多 15 个字节；空白表示没有这个选项。</source>
        <translation>The option&apos;s text in the menu: at most 15 bytes; empty means no option.</translation>
    </message>
    <message>
        <source>选择要编辑的索引文件 (1 到 3)。</source>
        <translation>Choose the lookup file to edit (1 to 3).</translation>
    </message>
    <message>
        <source>每笔数据有几个字段 (最多 8 个)。</source>
        <translation>How many fields each record has (at most 8).</translation>
    </message>
    <message>
        <source>终端在索引文件中找不到数据时怎么办。</source>
        <translation>What the terminal does when the data is not in the lookup file.</translation>
    </message>
    <message>
        <source>勾选后，这个索引文件可以从终端传回电脑。</source>
        <translation>When ticked, this lookup file can be received back from the terminal.</translation>
    </message>
    <message>
        <source>每个字段在每笔数据中有固定的起始位置和长度。</source>
        <translation>Each field has a fixed start position and length in the record.</translation>
    </message>
    <message>
        <source>字段之间用分隔符隔开；整笔数据不超过 250 个字节。</source>
        <translation>Fields are separated by a separator character; a whole record is at most 250 bytes.</translation>
    </message>
    <message>
        <source>隔开字段的字符的 ASCII 码 (0 到 255)，例如 44 是逗号。</source>
        <translation>The ASCII code of the character between fields (0 to 255); 44, for example, is a comma.</translation>
    </message>
    <message>
        <source>每笔数据的字节数 (0 到 250)。</source>
        <translation>The bytes of each record (0 to 250).</translation>
    </message>
    <message>
        <source>这个字段在每笔数据中的起始位置 (0 到 250)。</source>
        <translation>Where the field starts in each record (0 to 250).</translation>
    </message>
    <message>
        <source>这个字段的长度，以字节计 (0 到 250)。</source>
        <translation>The field&apos;s length in bytes (0 to 250).</translation>
    </message>
    <message>
        <source>终端用这个字段查找数据 (索引字段)。</source>
        <translation>The terminal searches the lookup file by this field (the index field).</translation>
    </message>
    <message>
        <source>扫描器如何触发和读取条码。</source>
        <translation>How the scanner is triggered and reads barcodes.</translation>
    </message>
    <message>
        <source>读取一个条码时重复读取的次数。</source>
        <translation>How many times a barcode is read again when scanned.</translation>
    </message>
    <message>
        <source>一次扫描的时间限制 (0 到 255)。</source>
        <translation>The time limit of one scan (0 to 255).</translation>
    </message>
    <message>
        <source>勾选后，终端读取这种条码。</source>
        <translation>When ticked, the terminal reads this kind of barcode.</translation>
    </message>
    <message>
        <source>勾选后，也读取反相的条码 (浅色的条在深色的底上)。</source>
        <translation>When ticked, inverted barcodes (light bars on a dark ground) are read too.</translation>
    </message>
    <message>
        <source>打开这种条码的参数设定。</source>
        <translation>Opens the settings of this kind of barcode.</translation>
    </message>
    <message>
        <source>终端启动后先显示什么：窗体 1 或菜单 1。</source>
        <translation>What the terminal shows first when it starts: form 1 or menu 1.</translation>
    </message>
    <message>
        <source>收集的数据中字段之间用几个分隔符号：无、一个或两个。</source>
        <translation>How many separators stand between the fields of collected data: none, one or two.</translation>
    </message>
    <message>
        <source>分隔符号的 ASCII 码 (0 到 255)；它和旁边的符号互相跟随。</source>
        <translation>The separator&apos;s ASCII code (0 to 255); it and the symbol beside it follow each other.</translation>
    </message>
    <message>
        <source>分隔符号本身，一个字符；它和旁边的数值互相跟随。</source>
        <translation>The separator itself, one character; it and the number beside it follow each other.</translation>
    </message>
    <message>
        <source>终端在下面勾选的项目前要求输入的安全密码，最多 10 个字节；空白表示没有密码。</source>
        <translation>The security password the terminal asks for before the items ticked below: at most 10 bytes; empty means no password.</translation>
    </message>
    <message>
        <source>打开键盘接口 (Keyboard Wedge) 的设定。</source>
        <translation>Opens the keyboard wedge settings.</translation>
    </message>
    <message>
        <source>勾选后，数据按固定长度保存，不足的部分按对齐方式补齐。</source>
        <translation>When ticked, the data is stored at a fixed length, filled up by the alignment.</translation>
    </message>
    <message>
        <source>数据的固定长度 (0 到 255)。</source>
        <translation>The data&apos;s fixed length (0 to 255).</translation>
    </message>
    <message>
        <source>数据短于固定长度时如何对齐和补齐。</source>
        <translation>How data shorter than the fixed length is aligned and filled up.</translation>
    </message>
    <message>
        <source>勾选后，这一行开始时已填入右边的初始值。</source>
        <translation>When ticked, the line starts with the initial value beside it.</translation>
    </message>
    <message>
        <source>这一行的初始值，最多 10 个字节。</source>
        <translation>The line&apos;s initial value: at most 10 bytes.</translation>
    </message>
    <message>
        <source>勾选后，在数据前面加上右边的前缀码。</source>
        <translation>When ticked, the prefix beside it is added before the data.</translation>
    </message>
    <message>
        <source>加在数据前面的前缀码，最多 10 个字节。</source>
        <translation>The prefix added before the data: at most 10 bytes.</translation>
    </message>
    <message>
        <source>勾选后，在数据后面加上右边的后缀码。</source>
        <translation>When ticked, the suffix beside it is added after the data.</translation>
    </message>
    <message>
        <source>加在数据后面的后缀码，最多 10 个字节。</source>
        <translation>The suffix added after the data: at most 10 bytes.</translation>
    </message>
    <message>
        <source>勾选后，只截取扫描到的条码的一部分。</source>
        <translation>When ticked, only part of the scanned barcode is taken.</translation>
    </message>
    <message>
        <source>从条码的第几个字符开始截取 (1 到 255)。</source>
        <translation>The character of the barcode where the part taken starts (1 to 255).</translation>
    </message>
    <message>
        <source>最多截取几个字符 (1 到 50)。</source>
        <translation>The most characters taken (1 to 50).</translation>
    </message>
    <message>
        <source>勾选后，只接受以右边的前缀码开头的条码。</source>
        <translation>When ticked, only barcodes that begin with the prefix beside it are taken.</translation>
    </message>
    <message>
        <source>扫描到的条码必须以这个前缀码开头，最多 6 个字节。</source>
        <translation>The prefix a scanned barcode must begin with: at most 6 bytes.</translation>
    </message>
    <message>
        <source>扫描前后是否自动换行。</source>
        <translation>Whether a line feed comes automatically around a scan.</translation>
    </message>
    <message>
        <source>终端作为键盘接口时模拟的键盘或终端类型。</source>
        <translation>The keyboard or terminal type the terminal imitates as a keyboard wedge.</translation>
    </message>
    <message>
        <source>传送两个字符之间的间隔，以毫秒计 (0 到 255)。</source>
        <translation>The pause between two characters sent, in milliseconds (0 to 255).</translation>
    </message>
    <message>
        <source>传输的超时时间，以秒计 (0 到 255)。</source>
        <translation>The transfer time-out, in seconds (0 to 255).</translation>
    </message>
    <message>
        <source>勾选后，在每笔纪录的最后加上换行符。</source>
        <translation>When ticked, a line feed is added at the end of each record.</translation>
    </message>
    <message>
        <source>自动检测电脑的大写锁定状态。</source>
        <translation>Detects the computer&apos;s Caps Lock state.</translation>
    </message>
    <message>
        <source>按大写锁定已打开传送。</source>
        <translation>Sends as if Caps Lock were on.</translation>
    </message>
    <message>
        <source>使用键盘类型的默认设定。</source>
        <translation>Uses the keyboard type&apos;s default setting.</translation>
    </message>
    <message>
        <source>终端或红外线传输座连接的电脑端口。</source>
        <translation>The computer&apos;s port the terminal or the infrared cradle is connected to.</translation>
    </message>
    <message>
        <source>传输速率，必须与终端的设定相同。</source>
        <translation>The transfer speed; it must be the terminal&apos;s setting.</translation>
    </message>
    <message>
        <source>这个端口在本机上对应的设备 (例如 /dev/ttyUSB0)。</source>
        <translation>The device on this computer the port stands for (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>把条码的起始符和终止符随数据一起传送。</source>
        <translation>Sends the barcode&apos;s start and stop characters with the data.</translation>
    </message>
    <message>
        <source>读取时检验条码的校验字符。</source>
        <translation>Verifies the barcode&apos;s check character when reading.</translation>
    </message>
    <message>
        <source>把校验字符随数据一起传送。</source>
        <translation>Sends the check character with the data.</translation>
    </message>
    <message>
        <source>按 Full ASCII 读取 Code 39，可以得到全部 128 个 ASCII 字符。</source>
        <translation>Reads Code 39 as Full ASCII, which gives all 128 ASCII characters.</translation>
    </message>
    <message>
        <source>把 Plessey 条码按 UK Plessey 读取。</source>
        <translation>Reads Plessey barcodes as UK Plessey.</translation>
    </message>
    <message>
        <source>把 UPCE 条码展开为 UPCA 传送。</source>
        <translation>Expands UPCE barcodes to UPCA before sending.</translation>
    </message>
    <message>
        <source>把系统代码随数据一起传送。</source>
        <translation>Sends the number system digit with the data.</translation>
    </message>
    <message>
        <source>把 EAN8 条码转换为 EAN13 传送。</source>
        <translation>Sends EAN8 barcodes converted to EAN13.</translation>
    </message>
    <message>
        <source>把书籍的 EAN13 条码转换为 ISBN 传送。</source>
        <translation>Sends the EAN13 barcodes of books as ISBN.</translation>
    </message>
    <message>
        <source>把期刊的 EAN13 条码转换为 ISSN 传送。</source>
        <translation>Sends the EAN13 barcodes of periodicals as ISSN.</translation>
    </message>
    <message>
        <source>读取 UPCA 条码时传送系统代码。</source>
        <translation>Sends the number system digit of UPCA barcodes.</translation>
    </message>
    <message>
        <source>读取 UPCA 条码时传送校验字符。</source>
        <translation>Sends the check character of UPCA barcodes.</translation>
    </message>
    <message>
        <source>把 UPCA 条码加上前导 0 按 EAN 13 传送。</source>
        <translation>Sends UPCA barcodes as EAN 13, with a leading 0.</translation>
    </message>
    <message>
        <source>这种条码使用哪一种 2 of 5 码的起始符和终止符。</source>
        <translation>Which 2 of 5 code&apos;s start and stop characters these barcodes use.</translation>
    </message>
    <message>
        <source>Codabar 条码的起始符和终止符如何传送：不传送，或以小写或大写字母传送。</source>
        <translation>How Codabar&apos;s start and stop characters are sent: not at all, or as lower-case or capital letters.</translation>
    </message>
    <message>
        <source>MSI 条码用哪一种方法验证校验字符。</source>
        <translation>Which method verifies the check characters of MSI barcodes.</translation>
    </message>
    <message>
        <source>MSI 条码的校验字符是否随数据传送。</source>
        <translation>Whether the check digits of MSI barcodes are sent with the data.</translation>
    </message>
    <message>
        <source>按原始的 Telepen 格式读取。</source>
        <translation>Reads the original Telepen format.</translation>
    </message>
    <message>
        <source>按 AIM Telepen 格式读取。</source>
        <translation>Reads the AIM Telepen format.</translation>
    </message>
    <message>
        <source>只接受下面一个或两个固定长度的条码。</source>
        <translation>Accepts barcodes of only the one or two fixed lengths below.</translation>
    </message>
    <message>
        <source>接受长度在最小和最大长度之间的条码。</source>
        <translation>Accepts barcodes whose length lies between the minimum and the maximum.</translation>
    </message>
    <message>
        <source>条码的长度：第一个固定长度，或最大长度 (1 到 127)。</source>
        <translation>A barcode length: the first fixed length, or the maximum (1 to 127).</translation>
    </message>
    <message>
        <source>第二个固定长度，或最小长度；不大于第一个长度。</source>
        <translation>The second fixed length, or the minimum; never above the first.</translation>
    </message>
    <message>
        <source>设计输入画面：每个窗体的各行、提示、数据类型和填完后转到哪里。</source>
        <translation>Design the entry screens: each form&apos;s lines, prompts, data types and where the terminal goes after it.</translation>
    </message>
    <message>
        <source>设计菜单：名称、选项和每个选项转到哪里。</source>
        <translation>Design the menus: their names, options and where each option leads.</translation>
    </message>
    <message>
        <source>定义三个索引文件的每笔数据和字段。</source>
        <translation>Define the records and fields of the three lookup files.</translation>
    </message>
    <message>
        <source>终端读取哪些条码，以及扫描器如何读取。</source>
        <translation>Which barcodes the terminal reads, and how the scanner reads them.</translation>
    </message>
    <message>
        <source>启动时显示什么、字段分隔符号、安全密码和系统设定的初始值。</source>
        <translation>What the terminal shows at start, the field separators, the security password and the initial system settings.</translation>
    </message>
    <message>
        <source>显示密码的字符，而不是圆点。</source>
        <translation>Shows the password&apos;s characters instead of dots.</translation>
    </message>
</context>
<context>
    <name>EditorPreview</name>
    <message>
        <source>窗体 %1 的“参考索引文件”行在这里是空白的：模拟器不模拟索引文件的查找，终端机会显示从索引文件中找到的数据。</source>
        <translation>The lookup-reference lines of form %1 stay blank here: the simulator does not look anything up in lookup files; the terminal shows the data it finds there.</translation>
    </message>
</context>
<context>
    <name>FileState</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>有未保存的修改</source>
        <translation>Has unsaved changes</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>字段 %1 (%2 字节)</source>
        <extracomment>A column of the import preview: the field&apos;s number and its length in bytes.</extracomment>
        <translation>Field %1 (%2 bytes)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存当前程序吗??</source>
        <translation>Save the current program?</translation>
    </message>
    <message>
        <source>文件格式错误!!</source>
        <translation>File format error!</translation>
    </message>
    <message>
        <source>中文版程序模板 (*.ATC)</source>
        <translation>Chinese-edition program template (*.ATC)</translation>
    </message>
    <message>
        <source>英文版程序模板 (*.atx)</source>
        <translation>English-edition program template (*.atx)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>没有可执行的程序</source>
        <translation>No program to run</translation>
    </message>
    <message>
        <source>请定义您的应用程序!!</source>
        <translation>Please define your application!</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>连接端口无法打开!!</source>
        <translation>The port cannot be opened!</translation>
    </message>
    <message>
        <source>设置红外线装置失败!!</source>
        <translation>Setting up the infrared cradle failed!</translation>
    </message>
    <message>
        <source>设置连接端口失败!!</source>
        <translation>Setting up the port failed!</translation>
    </message>
    <message>
        <source>无法打开通讯端口!!</source>
        <translation>Cannot open the communication port!</translation>
    </message>
    <message>
        <source>无法设定红外线装置!!</source>
        <translation>Cannot set up the infrared cradle!</translation>
    </message>
    <message>
        <source>终端机尚未就绪!!</source>
        <translation>The terminal is not ready!</translation>
    </message>
    <message>
        <source>下载失败!!</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>下载失败,再试一次吗??</source>
        <translation>Download failed. Try again?</translation>
    </message>
    <message>
        <source>下载完毕!!</source>
        <translation>Download finished!</translation>
    </message>
    <message>
        <source>无法打开文件!!</source>
        <translation>Cannot open the file!</translation>
    </message>
    <message>
        <source>打开 / 新建文件失败!!</source>
        <translation>Opening or creating the file failed!</translation>
    </message>
    <message>
        <source>超时!!</source>
        <translation>Timed out!</translation>
    </message>
    <message>
        <source>通讯端口无法连通!!</source>
        <translation>No connection through the communication port!</translation>
    </message>
    <message>
        <source>完成： 共接收 %1 笔数据. 
立即浏览接收到的数据吗??</source>
        <translation>Finished: %1 records received.
View the received data now?</translation>
    </message>
    <message>
        <source>没有接收到任何数据!!</source>
        <translation>No data was received!</translation>
    </message>
    <message>
        <source>写入数据文件失败, 接收的数据没有保存!!</source>
        <translation>Writing the data file failed; the received data was not saved!</translation>
    </message>
    <message>
        <source>连接端口已断开!!</source>
        <translation>The port was disconnected!</translation>
    </message>
    <message>
        <source>Norvatek K36 应用程序生成器</source>
        <translation>Norvatek&apos;s K36 Application Generator</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>无法打开文件!!
%1
%2</source>
        <translation>Cannot open the file!
%1
%2</translation>
    </message>
    <message>
        <source>程序模板 (*.ATC)</source>
        <translation>Application Template (*.ATC)</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>索引数据文件 (*.TXT)</source>
        <translation>Lookup data files (*.TXT)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>无法打开文件!! (%1)</source>
        <translation>Cannot open the file! (%1)</translation>
    </message>
    <message>
        <source>索引文件第 %1 行太长 (%2 字节, 一行最多 %3 字节), 文件没有下载!!</source>
        <translation>Line %1 of the lookup file is too long (%2 bytes, at most %3 bytes a line); the file was not downloaded!</translation>
    </message>
    <message>
        <source>索引文件在下载中被修改, 下载中止!!</source>
        <translation>The lookup file was changed during the download; the download was stopped!</translation>
    </message>
    <message>
        <source>数据文件 (*.TXT)</source>
        <translation>Data files (*.TXT)</translation>
    </message>
    <message>
        <source>打开 / 新建文件失败!! (%1)</source>
        <translation>Opening or creating the file failed! (%1)</translation>
    </message>
    <message>
        <source>写入数据文件失败, 接收的数据没有保存!! (%1)</source>
        <translation>Writing the data file failed; the received data was not saved! (%1)</translation>
    </message>
    <message>
        <source>连续收到太多错误的数据, 接收中止!!</source>
        <translation>Too many bad frames in a row; the receive was stopped!</translation>
    </message>
    <message>
        <source>Data received : %1</source>
        <translation>Data received : %1</translation>
    </message>
    <message>
        <source>传输已取消!!</source>
        <translation>The transfer was cancelled!</translation>
    </message>
    <message>
        <source>正在连接终端机 (%1)...</source>
        <translation>Connecting to the terminal (%1)...</translation>
    </message>
    <message>
        <source>正在设置红外线传输座...</source>
        <translation>Setting up the infrared cradle...</translation>
    </message>
    <message>
        <source>等待终端机回应...</source>
        <translation>Waiting for the terminal to answer...</translation>
    </message>
    <message>
        <source>正在向终端机请求数据...</source>
        <translation>Asking the terminal for its data...</translation>
    </message>
    <message>
        <source>一次最多只能用 %1 个端口!!</source>
        <translation>At most %1 ports can be used at once!</translation>
    </message>
    <message>
        <source>%1 和 %2 是同一个设备 (%3)!!</source>
        <translation>%1 and %2 are the same device (%3)!</translation>
    </message>
    <message>
        <source>%1 和 %2 的数据会写到同一个文件 (%3)!!</source>
        <translation>The data of %1 and %2 would go to the same file (%3)!</translation>
    </message>
    <message>
        <source>共接收 %1 笔数据, 保存在 %2</source>
        <translation>%1 records received, saved in %2</translation>
    </message>
    <message>
        <source>%2 个端口中有 %1 个失败: %3</source>
        <translation>%1 of %2 ports failed: %3</translation>
    </message>
    <message>
        <source>连接端口无法打开!! %1: %2
请检查端口设置中的设备, 设备是否已连接, 以及是否有其他程序正在使用它。</source>
        <translation>The port cannot be opened! %1: %2
Check the device set for the port in the port settings, that it is connected, and that no other program is using it.</translation>
    </message>
    <message>
        <source>设置红外线装置失败!!
%1: 请检查红外线传输座的电源和连接线, 以及端口设置。</source>
        <translation>Setting up the infrared cradle failed!
%1: check the infrared cradle&apos;s power and cable, and the port settings.</translation>
    </message>
    <message>
        <source>设置连接端口失败!!
%1: 请检查端口设置, 以及设备是否支持所选的速度。</source>
        <translation>Setting up the port failed!
%1: check the port settings, and that the device supports the chosen speed.</translation>
    </message>
    <message>
        <source>无法打开通讯端口!! %1: %2
请检查端口设置中的设备, 设备是否已连接, 以及是否有其他程序正在使用它。</source>
        <translation>Cannot open the communication port! %1: %2
Check the device set for the port in the port settings, that it is connected, and that no other program is using it.</translation>
    </message>
    <message>
        <source>无法设定红外线装置!!
%1: 请检查红外线传输座的电源和连接线, 以及端口设置。</source>
        <translation>Cannot set up the infrared cradle!
%1: check the infrared cradle&apos;s power and cable, and the port settings.</translation>
    </message>
    <message>
        <source>终端机尚未就绪!!
%1: 请确认终端机处于下载模式, 并检查连接线或红外线传输座, 以及端口设置。</source>
        <translation>The terminal is not ready!
%1: make sure the terminal is in its download mode, and check the cable or the infrared cradle and the port settings.</translation>
    </message>
    <message>
        <source>超时!!
%1: 请确认终端机处于上传模式, 并检查连接线或红外线传输座, 以及端口设置。</source>
        <translation>Timed out!
%1: make sure the terminal is in its upload mode, and check the cable or the infrared cradle and the port settings.</translation>
    </message>
    <message>
        <source>通讯端口无法连通!!
%1: 请确认终端机处于上传模式, 并检查连接线或红外线传输座, 以及端口设置。</source>
        <translation>No connection through the communication port!
%1: make sure the terminal is in its upload mode, and check the cable or the infrared cradle and the port settings.</translation>
    </message>
    <message>
        <source>已确认接收的 %1 笔数据已添加到 %2 (文件中现有 %3 笔数据)</source>
        <translation>The %1 records acknowledged were added to %2 (it now holds %3 records)</translation>
    </message>
    <message>
        <source>已确认接收的 %1 笔数据无法添加到 %2 (%3)!!
数据暂时保存在 %4, 下次接收到同一文件时会再添加。</source>
        <translation>The %1 records acknowledged could not be added to %2 (%3)!
They are kept in %4 for now; the next receive into the same file adds them.</translation>
    </message>
    <message>
        <source>已取消。已确认接收的 %1 笔数据将添加到 %2。
保留这些数据吗??</source>
        <translation>Cancelled. The %1 records acknowledged will be added to %2.
Keep them?</translation>
    </message>
    <message>
        <source>已取消。已确认接收的 %1 笔数据已添加到 %2 (文件中现有 %3 笔数据)</source>
        <translation>Cancelled. The %1 records acknowledged were added to %2 (it now holds %3 records)</translation>
    </message>
    <message>
        <source>上次中断的接收留下的 %1 笔数据已添加到 %2 (文件中现有 %3 笔数据)</source>
        <translation>The %1 records an interrupted receive left were added to %2 (it now holds %3 records)</translation>
    </message>
    <message>
        <source>上次中断的接收留下的数据 (%1) 无法添加到 %2 (%3)!!</source>
        <translation>The records an interrupted receive left (%1) could not be added to %2 (%3)!</translation>
    </message>
    <message>
        <source>没有找到中断的接收留下的 %1 的数据</source>
        <translation>No records that an interrupted receive into %1 left were found</translation>
    </message>
    <message>
        <source>正在检查索引文件...</source>
        <translation>Checking the lookup file...</translation>
    </message>
    <message>
        <source>索引文件第 %1 行第 %2 列的字符“%3” (%4) 没有 GB 码, 文件没有下载!!</source>
        <translation>Line %1, column %2 of the lookup file: the character “%3” (%4) has no GB (code page 936) form; the file was not downloaded!</translation>
    </message>
    <message>
        <source>索引文件第 %1 行第 %2 列不是有效的 %3 文字, 文件没有下载!!</source>
        <translation>Line %1, column %2 of the lookup file is not valid %3 text; the file was not downloaded!</translation>
    </message>
    <message>
        <source>有 %1 笔数据不符合第 %2 索引文件的格式, 文件没有下载!!</source>
        <translation>%1 records do not fit the layout of lookup file %2; the file was not downloaded!</translation>
    </message>
    <message>
        <source>有 %1 笔数据不符合第 %2 索引文件的格式, 仍然下载吗??</source>
        <translation>%1 records do not fit the layout of lookup file %2. Download them all the same?</translation>
    </message>
    <message>
        <source>第 %1 行: 长 %2 字节, 每笔数据最多 %3 字节</source>
        <translation>Line %1: %2 bytes long, a record holds at most %3 bytes</translation>
    </message>
    <message>
        <source>第 %1 行: %2 个字段, 最多 %3 个</source>
        <translation>Line %1: %2 fields, at most %3</translation>
    </message>
    <message>
        <source>第 %1 行: 字段 %2 长 %3 字节, 最多 %4 字节</source>
        <translation>Line %1: field %2 is %3 bytes long, at most %4 bytes</translation>
    </message>
    <message>
        <source>另有 %1 笔数据不符合</source>
        <translation>%1 more records do not fit</translation>
    </message>
    <message>
        <source>模板中没有定义第 %1 索引文件</source>
        <translation>The template does not define lookup file %1</translation>
    </message>
    <message>
        <source>第 %1 索引文件的字段 %2 (起始位置 %3, 长度 %4) 超出每笔数据长度 %5</source>
        <translation>Field %2 of lookup file %1 (start %3, length %4) runs past the record length %5</translation>
    </message>
    <message>
        <source>第 %1 索引文件的字段 %2 和字段 %3 重叠</source>
        <translation>Fields %2 and %3 of lookup file %1 overlap</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列: 长 %3 字节, 最多 %4 字节</source>
        <translation>Row %1, column %2: %3 bytes long, at most %4 bytes</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列: 含有分隔符“%3”</source>
        <translation>Row %1, column %2: holds the separator “%3”</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列: 含有换行</source>
        <translation>Row %1, column %2: holds a line break</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列: 字符“%3” (%4) 没有 GB 码</source>
        <translation>Row %1, column %2: the character “%3” (%4) has no GB (code page 936) form</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列: 不是有效的文字</source>
        <translation>Row %1, column %2: not valid text</translation>
    </message>
    <message>
        <source>第 %1 行: %2 列, 索引文件只有 %3 个字段</source>
        <translation>Row %1: %2 columns, the lookup file has only %3 fields</translation>
    </message>
    <message>
        <source>第 %1 行: 一笔数据长 %2 字节, 最多 %3 字节</source>
        <translation>Row %1: the record is %2 bytes long, at most %3 bytes</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列: 引号没有结束</source>
        <translation>Row %1, column %2: a quote is not closed</translation>
    </message>
    <message>
        <source>有 %1 个问题, 没有写入 %2</source>
        <translation>%1 problems; %2 was not written</translation>
    </message>
    <message>
        <source>另有 %1 个问题</source>
        <translation>%1 more problems</translation>
    </message>
    <message>
        <source>无法写入 %1 (%2)</source>
        <translation>Cannot write %1 (%2)</translation>
    </message>
    <message>
        <source>行号</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>字段 %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>已接收的数据</source>
        <translation>Received records</translation>
    </message>
    <message>
        <source>%1 已存在。
要把接收的数据添加到这个文件的末尾吗??
(选“否”则替换这个文件)</source>
        <translation>%1 already exists.
Add the received records to the end of this file?
(No replaces the file)</translation>
    </message>
    <message>
        <source>文件格式错误!!
%1
这不是程序模板文件 (版本标记不是 K3x-4.00 或 K3x-3.10)。</source>
        <translation>File format error!!
%1
This is not a program template file (its version tag is neither K3x-4.00 nor K3x-3.10).</translation>
    </message>
    <message>
        <source>%1
文件已被其他程序修改。仍然保存吗?</source>
        <translation>%1
The file was changed by another program. Save anyway?</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>这是一个命名管道, 不是文件</source>
        <translation>is a named pipe, not a file</translation>
    </message>
    <message>
        <source>这是一个设备, 不是文件</source>
        <translation>is a device, not a file</translation>
    </message>
    <message>
        <source>这是一个套接字, 不是文件</source>
        <translation>is a socket, not a file</translation>
    </message>
    <message>
        <source>这不是一个普通文件</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>文件正被其他程序使用</source>
        <translation>in use by another program</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>folder missing</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>没有在这里写入的权限</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>磁盘已满 (超出配额)</source>
        <translation>disk full (quota)</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>无法保存文件 %1:
%2</source>
        <translation>Cannot save the file %1:
%2</translation>
    </message>
    <message>
        <source>另一个接收正在写入 %1</source>
        <translation>Another receive is writing to %1</translation>
    </message>
    <message>
        <source>不使用文件 %1: %2</source>
        <translation>Not using the file %1: %2</translation>
    </message>
    <message>
        <source>这是一个符号链接</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>文件属于其他用户</source>
        <translation>the file belongs to another user</translation>
    </message>
    <message>
        <source>其他用户可以读取或修改这个文件 (应只限本人, 0600)</source>
        <translation>other users may read or change it (it must be yours only, 0600)</translation>
    </message>
    <message>
        <source>这个链接指向其他用户的文件</source>
        <translation>the link points to another user&apos;s file</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>%1 个字符无法显示</source>
        <translation>%1 characters cannot be shown</translation>
    </message>
    <message>
        <source>窗体 %1 不存入任何字段, 无法用作表头</source>
        <translation>Form %1 stores no field and cannot give the headers</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 个字段太长 (%3 个字符, 一格最多 %4 个字符)</source>
        <translation>Line %1, field %2 is too long (%3 characters, a cell holds at most %4)</translation>
    </message>
    <message>
        <source>列太多 (%1 列, 一个工作表最多 %2 列)</source>
        <translation>Too many columns (%1; a worksheet holds at most %2)</translation>
    </message>
    <message>
        <source>数据太多, 一个工作表最多 %1 笔数据: 请导出为 CSV</source>
        <translation>Too many records: a worksheet holds at most %1. Export as CSV</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 个字段无法写入</source>
        <translation>Line %1, field %2 could not be written</translation>
    </message>
    <message>
        <source>工作簿无法写完</source>
        <translation>The workbook could not be finished</translation>
    </message>
    <message>
        <source>这是表格数据, 请用 %1 转换成索引文件后再下载, 文件没有下载!!</source>
        <translation>This is spreadsheet data: use %1 to make it a lookup file first. The file was not downloaded!!</translation>
    </message>
    <message>
        <source>这是表格数据, 请用 %1 转换成索引文件, 文件没有下载。现在导入吗?</source>
        <translation>This is spreadsheet data: use %1 to make it a lookup file. The file was not downloaded. Import it now?</translation>
    </message>
    <message>
        <source>这是旧格式的工作簿 (.xls), 无法读取: 请在表格程序中另存为 .xlsx 或 CSV</source>
        <translation>This is a workbook in the old format (.xls), which cannot be read: save it as .xlsx or CSV in the spreadsheet program</translation>
    </message>
    <message>
        <source>工作簿已损坏, 无法读取 (%1)</source>
        <translation>The workbook is damaged and cannot be read (%1)</translation>
    </message>
    <message>
        <source>工作簿中没有工作表 %1</source>
        <translation>The workbook has no sheet %1</translation>
    </message>
    <message>
        <source>这不是 .xlsx 或 .ods 工作簿, 无法读取</source>
        <translation>This is not an .xlsx or .ods workbook and cannot be read</translation>
    </message>
    <message>
        <source>第 %1 索引文件的分隔符号 (代码 %2) 无法分隔字段: 不能是 CR, LF, NUL 或双字节字符的首字节</source>
        <translation>The separator of lookup file %1 (code %2) cannot separate fields: it cannot be CR, LF, NUL or a byte that starts a double-byte character</translation>
    </message>
    <message>
        <source>用法: agk36 命令 [参数] [选项]</source>
        <translation>usage: agk36 COMMAND [ARGUMENTS] [OPTIONS]</translation>
    </message>
    <message>
        <source>处理 K36 终端机的程序模板、终端机模拟器和传输。</source>
        <translation>Works with K36 terminal templates, the terminal simulator and transfers.</translation>
    </message>
    <message>
        <source>命令:</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>agk36 help 命令 或 agk36 命令 --help 显示一个命令的参数和选项。
agk36 --version 显示版本; agk36 --lang en 命令 ... 以英文显示信息。

退出状态: 0 完成, 1 命令失败 (stderr 上的一行说明原因), 2 用法错误</source>
        <translation>agk36 help COMMAND or agk36 COMMAND --help shows a command&apos;s arguments and options.
agk36 --version prints the version; agk36 --lang en COMMAND ... gives English messages.

exit status: 0 done, 1 the command failed (one line on stderr says why), 2 wrong usage</translation>
    </message>
    <message>
        <source>(agk36 --help 列出所有命令)</source>
        <translation>(agk36 --help lists the commands)</translation>
    </message>
    <message>
        <source>--lang 只能是 en 或 zh</source>
        <translation>--lang is en or zh</translation>
    </message>
    <message>
        <source>未知的选项 &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>没有给出命令</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>help 只接受一个命令名 (见 agk36 --help)</source>
        <translation>help takes one command name (see agk36 --help)</translation>
    </message>
    <message>
        <source>未知的命令 &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>有选项缺少它的值, 或者开关后面给了值</source>
        <translation>an option is missing its value, or a switch was given one</translation>
    </message>
    <message>
        <source>缺少 %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>多余的参数 &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>用法: %1</source>
        <translation>usage: %1</translation>
    </message>
    <message>
        <source>(agk36 %1 --help 有详细说明)</source>
        <translation>(agk36 %1 --help tells more)</translation>
    </message>
    <message>
        <source>参数:</source>
        <translation>arguments:</translation>
    </message>
    <message>
        <source>选项:</source>
        <translation>options:</translation>
    </message>
    <message>
        <source>[选项]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>以英文 (en) 或中文 (zh, 默认) 显示信息</source>
        <translation>messages in English, or Chinese (the default)</translation>
    </message>
    <message>
        <source>显示这份说明</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>agk36 %1</source>
        <translation>agk36 %1</translation>
    </message>
    <message>
        <source>写出程序刚启动时的模板</source>
        <translation>write the template as it is right after program start</translation>
    </message>
    <message>
        <source>要写出的模板文件</source>
        <translation>the template file to write</translation>
    </message>
    <message>
        <source>像“打开”一样读取模板文件, 并以当前格式写出</source>
        <translation>read a template file as Open does and write it in the current layout</translation>
    </message>
    <message>
        <source>要读取的模板文件 (以 atx 结尾的名称: 英文版格式)</source>
        <translation>the template file to read (a name ending in atx: the English-edition layout)</translation>
    </message>
    <message>
        <source>要写出的模板文件 (名称不能以 atx 结尾)</source>
        <translation>the template file to write (not a name ending in atx)</translation>
    </message>
    <message>
        <source>写出下载时发送的 10500 字节程序映像</source>
        <translation>write the 10500-byte program image a download would send</translation>
    </message>
    <message>
        <source>要读取的模板文件</source>
        <translation>the template file to read</translation>
    </message>
    <message>
        <source>要写出的映像文件</source>
        <translation>the image file to write</translation>
    </message>
    <message>
        <source>显示模板的可读摘要</source>
        <translation>print a readable summary of a template</translation>
    </message>
    <message>
        <source>按给出的按键运行终端机模拟器, 并显示最后的画面</source>
        <translation>run the terminal simulator on keys and print the final screen</translation>
    </message>
    <message>
        <source>要运行的模板文件</source>
        <translation>the template file to run</translation>
    </message>
    <message>
        <source>依次按下的按键; 多次给出时, 各列表依次相接</source>
        <translation>the keys to press in order; given more than once, the lists add up</translation>
    </message>
    <message>
        <source>开始时模拟的本地时间 (默认: 现在)</source>
        <translation>the simulated local time at the start (default: now)</translation>
    </message>
    <message>
        <source>以一个 JSON 对象显示最后的画面</source>
        <translation>print the final screen as one JSON object</translation>
    </message>
    <message>
        <source>K 是终端机图上编号的按键代码 1 到 20 (1 到 12 为上方按键区, 13 BS, 14 SP, 15 上, 16 下,
17 Alpha, 18 FN, 19 ESC, 20 电源键), 或 wait:MS, 让模拟时间经过 MS 毫秒 (每次最多一天)。</source>
        <translation>K is a key code 1 to 20 as numbered on the terminal picture (1 to 12 the upper block,
13 BS, 14 SP, 15 up, 16 down, 17 Alpha, 18 FN, 19 ESC, 20 power), or wait:MS to let MS
milliseconds of simulated time pass (at most one day per wait).</translation>
    </message>
    <message>
        <source>把模板作为程序下载到终端机</source>
        <translation>download the template to the terminal as its program</translation>
    </message>
    <message>
        <source>要下载的模板文件</source>
        <translation>the template file to download</translation>
    </message>
    <message>
        <source>把索引数据文件下载到终端机</source>
        <translation>download a lookup data file to the terminal</translation>
    </message>
    <message>
        <source>索引数据文件, 每行一条记录</source>
        <translation>the lookup data file, one record per line</translation>
    </message>
    <message>
        <source>行以 CR LF、LF 或 CR 结尾; UTF-8 和 UTF-16 文本先转换为 GBK (代码页 936)。有字符没有
GBK 形式、有一行太长放不进一个数据包, 或 (给了 --lookup 而没有 --force 时) 有记录不符合
格式时, 什么都不发送。</source>
        <translation type="vanished">Lines end in CR LF, LF or CR; UTF-8 and UTF-16 text is converted to GBK (code page 936)
first. Nothing is sent when a character has no GBK form, when a line is too long for a
packet, or (with --lookup, unless --force) when records do not fit the layout.</translation>
    </message>
    <message>
        <source>把终端机的记录接收到 OUTFILE, 并显示收到的条数</source>
        <translation>receive the terminal&apos;s records into OUTFILE and print how many came</translation>
    </message>
    <message>
        <source>记录写入的文件</source>
        <translation>the file the records go to</translation>
    </message>
    <message>
        <source>只有终端机发送完所有记录后, OUTFILE 才被替换 (给了 --append 时: 追加)。失败后 (或收到
SIGINT、SIGTERM 时) OUTFILE 保持原样, 已向终端机确认的记录 (终端机可能已删除它们) 追加到
OUTFILE.partial, 前面有一行以 &apos;# agk36&apos; 开头的说明, 写着日期、时间和保留的条数。接收被中止时
留下的记录, 由下一次接收到 OUTFILE 或 --recover 加入该文件。</source>
        <translation type="vanished">OUTFILE is replaced (with --append: added to) only when the terminal has sent all its
records. After a failure (or SIGINT, SIGTERM) OUTFILE stays as it was, and the records
already acknowledged to the terminal, which may have deleted them, are added to
OUTFILE.partial after a line &apos;# agk36 DATE TIME - N records kept from a failed
receive&apos;. Records that a receive into OUTFILE left when it was killed are added there
by the next receive, or by --recover.</translation>
    </message>
    <message>
        <source>给了多个 --port 时, 每个端口在各自的线路上同时运行: 每行进度以端口开头, 每个端口以一行
结果结束, 都在 stderr 上, 最后一行列出失败的端口。只有所有端口都成功时, 退出状态才是 0。
同一设备上的两个端口 (COMn 已解析, 链接已跟随) 在发送任何数据之前就被拒绝。</source>
        <translation>With several --port, each port runs on a line of its own at once: every progress line
starts with the port, each port ends with one result line, all on stderr, and a last
line names the ports that failed. The exit status is 0 only when every port succeeded.
Two ports on one device (COMn resolved, links followed) are refused before anything
is sent.</translation>
    </message>
    <message>
        <source>每个端口写入以给出的端口命名的自己的文件: OUT.TXT 加 --port COM1 得到 OUT-COM1.TXT,
--port /dev/ttyUSB0 得到 OUT-ttyUSB0.TXT, 每个文件都有上述的保证。</source>
        <translation>Each port writes a file of its own named after the port as given: OUT.TXT with
--port COM1 gives OUT-COM1.TXT, --port /dev/ttyUSB0 gives OUT-ttyUSB0.TXT, each
with the guarantees above.</translation>
    </message>
    <message>
        <source>使用其设置的模板 (默认: 程序启动时的设置)</source>
        <translation>the template whose settings to use (default: the program-start settings)</translation>
    </message>
    <message>
        <source>串口设备 (/dev/ttyUSB0, COM3); 默认: 模板的端口, %1 (COMn 为 $AGK36_COMn, 否则为 /dev/ttyS&lt;n-1&gt;); 给出多次时 (最多 %2 个), 同一传输在每个端口上同时进行</source>
        <translation>the serial device (/dev/ttyUSB0, COM3); default: the template&apos;s port, %1 (COMn is $AGK36_COMn, else /dev/ttyS&lt;n-1&gt;); given more than once (up to %2), the same transfer runs on every port at once</translation>
    </message>
    <message>
        <source>线路速度: %1</source>
        <translation>the line speed: %1</translation>
    </message>
    <message>
        <source>通过红外线传输座</source>
        <translation>go through the infrared cradle</translation>
    </message>
    <message>
        <source>一次尝试失败后, 最多再试 N 次 (默认 0)</source>
        <translation>after a failed attempt, try again up to N more times (default 0)</translation>
    </message>
    <message>
        <source>不接收: 只把被中止的接收留在 OUTFILE 旁的记录加入 OUTFILE.partial, 并显示条数</source>
        <translation type="vanished">receive nothing: only add the records that killed receives into OUTFILE left to OUTFILE.partial, and print how many</translation>
    </message>
    <message>
        <source>OUTFILE 存在时把记录追加到它的末尾, 而不是替换它 (终端机发送完后一步完成)</source>
        <translation>add the records to the end of OUTFILE when it is there, instead of replacing it (in one step, once the terminal has sent all)</translation>
    </message>
    <message>
        <source>发送之前, 按 --template 的索引文件 N (1 到 3) 检查每条记录</source>
        <translation>check each record against lookup file N (1 to 3) of --template before anything is sent</translation>
    </message>
    <message>
        <source>不符合格式的记录也照样下载</source>
        <translation>download records that do not fit the layout all the same</translation>
    </message>
    <message>
        <source>文件的编码; auto (默认): 有字节顺序标记时为 UTF-16 或 UTF-8, 文件是含非 ASCII 字节的有效 UTF-8 时为 UTF-8, 否则为 GBK (代码页 936)</source>
        <translation>the file&apos;s encoding; auto (the default): UTF-16 or UTF-8 by a byte order mark, UTF-8 when the file is valid UTF-8 with non-ASCII bytes, else GBK (code page 936)</translation>
    </message>
    <message>
        <source>分隔各列的字符 (默认: 由第一行判断)</source>
        <translation>what separates the columns (default: found from the first row)</translation>
    </message>
    <message>
        <source>第一行是标题, 不是数据 (默认: 自动判断)</source>
        <translation>the first row is a header, not data (default: found)</translation>
    </message>
    <message>
        <source>第一行是数据</source>
        <translation>the first row is data</translation>
    </message>
    <message>
        <source>数据所对应的索引文件 (1 到 3), 用它的格式; 必须给出</source>
        <translation>the lookup file (1 to 3) whose layout the data is for; required</translation>
    </message>
    <message>
        <source>按索引文件的格式, 从表格数据 (CSV) 生成终端机的索引文件</source>
        <translation type="vanished">make the terminal&apos;s lookup file for a lookup layout from spreadsheet data (CSV)</translation>
    </message>
    <message>
        <source>使用其索引文件格式的模板</source>
        <translation>the template whose lookup file layout to use</translation>
    </message>
    <message>
        <source>表格数据: 每行一条记录, 各字段依次排列</source>
        <translation type="vanished">the spreadsheet data: one row per record, the fields in order</translation>
    </message>
    <message>
        <source>要写出的索引数据文件 (GBK, CR LF)</source>
        <translation>the lookup data file to write (GBK, CR LF)</translation>
    </message>
    <message>
        <source>固定格式: 每个字段放在它的起始位置, 用空格补足长度。
分隔符格式: 各字段用分隔符连接。显示写出的记录数。
字段太长、含有分隔符或换行、一行的列太多, 或有字符没有 GBK 形式时, 按行和列报告;
这时不写出 OUT.TXT。</source>
        <translation>Fixed form: each field at its start position, padded with spaces to its length.
Separator form: the fields joined with the separator. Prints the records written.
A field too long, holding the separator or a line break, a row with too many columns
or a character without a GBK form is reported by row and column; OUT.TXT is then not
written.</translation>
    </message>
    <message>
        <source>把接收到的记录按模板的字段分隔符拆开, 转为表格</source>
        <translation>received records as a spreadsheet, split at the template&apos;s field separator</translation>
    </message>
    <message>
        <source>用其数据字段分隔符拆分记录的模板</source>
        <translation>the template whose data field separator splits the records</translation>
    </message>
    <message>
        <source>接收到的数据文件</source>
        <translation>the received data file</translation>
    </message>
    <message>
        <source>OUT.csv (带字节顺序标记的 UTF-8) 或 OUT.xlsx</source>
        <translation>OUT.csv (UTF-8 with byte order mark) or OUT.xlsx</translation>
    </message>
    <message>
        <source>每条记录一行, 行号在前; 每个字段都以文本写出, 所以代码保留开头的零。
显示写出的记录数。</source>
        <translation type="vanished">One row per record, its line number first; every field is written as text, so codes
keep their leading zeros. Prints the records written.</translation>
    </message>
    <message>
        <source>伪终端上的虚拟终端机, 用来试验传输</source>
        <translation>a virtual terminal on a pseudo-terminal, to try the transfers</translation>
    </message>
    <message>
        <source>接收时提供的记录, 每行一条</source>
        <translation>records to serve to a receive, one per line</translation>
    </message>
    <message>
        <source>把收到的每个程序映像写到 FILE</source>
        <translation>write each program image received to FILE</translation>
    </message>
    <message>
        <source>把收到的每个索引文件写到 FILE (行以 CR LF 结尾)</source>
        <translation>write each lookup file received to FILE (lines end in CR LF)</translation>
    </message>
    <message>
        <source>下载的内容 (auto: 由第一个数据包判断)</source>
        <translation>what a download carries (auto: told by its first packet)</translation>
    </message>
    <message>
        <source>终端机回答所需的时间 (5)</source>
        <translation>how long the terminal takes to answer (5)</translation>
    </message>
    <message>
        <source>终端机自己的速度 (%1); 其他速度的字节都是噪声</source>
        <translation>the terminal&apos;s own speed (%1); bytes at another speed are noise</translation>
    </message>
    <message>
        <source>终端机前面有红外线传输座</source>
        <translation>an infrared cradle in front of the terminal</translation>
    </message>
    <message>
        <source>传输座最初监听的速度 (9600)</source>
        <translation>the speed the cradle listens at first (9600)</translation>
    </message>
    <message>
        <source>传输座用错误的字节回答其他速度的探测</source>
        <translation>the cradle answers probes at other speeds with a wrong byte</translation>
    </message>
    <message>
        <source>完成 N 次传输后停止</source>
        <translation>stop after N completed transfers</translation>
    </message>
    <message>
        <source>从不回答</source>
        <translation>never answer</translation>
    </message>
    <message>
        <source>不回答前 N 次握手</source>
        <translation>leave the first N handshakes unanswered</translation>
    </message>
    <message>
        <source>回答 NAK (没有 xN 时每次都是)</source>
        <translation>answer NAK (every time without xN)</translation>
    </message>
    <message>
        <source>什么都不回答</source>
        <translation>answer nothing</translation>
    </message>
    <message>
        <source>晚 MS 毫秒回答 (没有 xN 时一次)</source>
        <translation>answer MS milliseconds late (once without xN)</translation>
    </message>
    <message>
        <source>用 TEXT 代替 ACK 回答一次 (可用 \r \n \xHH)</source>
        <translation>answer TEXT once instead of ACK (\r \n \xHH allowed)</translation>
    </message>
    <message>
        <source>N 个数据包或记录之后不再回答</source>
        <translation>go quiet after N packets or records</translation>
    </message>
    <message>
        <source>N 个数据包或记录之后关闭线路</source>
        <translation>close the line after N packets or records</translation>
    </message>
    <message>
        <source>不回答前 N 次读取请求</source>
        <translation>leave the first N read requests unanswered</translation>
    </message>
    <message>
        <source>用 TEXT 回答读取请求</source>
        <translation>answer read requests with TEXT</translation>
    </message>
    <message>
        <source>发送一条校验和错误的记录 (没有 xN 时一次)</source>
        <translation>send a record with a wrong sum (once without xN)</translation>
    </message>
    <message>
        <source>把一条记录发送两次, 就像 ACK 丢失了一样</source>
        <translation>send a record twice, as if the ACK was lost</translation>
    </message>
    <message>
        <source>伪终端上的虚拟 K36 终端机; 它显示用作 --port 的设备, 一直运行到被停止 (Ctrl+C)。
PACKET 是从 0 开始的数据块或记录编号, 或 &apos;handshake&apos;; xN: N 次。</source>
        <translation>A virtual K36 terminal on a pseudo-terminal; it prints the device to use as --port and
runs until it is stopped (Ctrl+C). PACKET is a block or record number from 0, or
&apos;handshake&apos;; xN: N times.</translation>
    </message>
    <message>
        <source>一台 K36 终端机在 %1 上 (使用 --port %1); 用 Ctrl+C 停止</source>
        <translation>a K36 terminal is on %1 (use --port %1); stop it with Ctrl+C</translation>
    </message>
    <message>
        <source>一台红外线传输座后面的 K36 终端机在 %1 上 (使用 --port %1); 用 Ctrl+C 停止</source>
        <translation>a K36 terminal behind an infrared cradle is on %1 (use --port %1); stop it with Ctrl+C</translation>
    </message>
    <message>
        <source>--lookup 只能是 1、2 或 3</source>
        <translation>--lookup must be 1, 2 or 3</translation>
    </message>
    <message>
        <source>--encoding 只能是 auto、gbk 或 utf-8</source>
        <translation>--encoding must be auto, gbk or utf-8</translation>
    </message>
    <message>
        <source>--lookup 需要 --template, 它所指的索引文件在模板里</source>
        <translation>--lookup needs --template, whose lookup file it names</translation>
    </message>
    <message>
        <source>用 --force 照样全部下载</source>
        <translation>--force downloads them all the same</translation>
    </message>
    <message>
        <source>必须给出 --lookup N: 使用其格式的索引文件</source>
        <translation>--lookup N is required: the lookup file whose layout to use</translation>
    </message>
    <message>
        <source>--delimiter 只能是 comma、semicolon 或 tab</source>
        <translation>--delimiter must be comma, semicolon or tab</translation>
    </message>
    <message>
        <source>--header 和 --no-header 不能同时给出</source>
        <translation>--header and --no-header cannot both be given</translation>
    </message>
    <message>
        <source>OUT 必须以 .csv 或 .xlsx 结尾</source>
        <translation>OUT must end in .csv or .xlsx</translation>
    </message>
    <message>
        <source>--port 需要一个设备</source>
        <translation>--port needs a device</translation>
    </message>
    <message>
        <source>--speed 只能是 %1 之一</source>
        <translation>--speed must be one of %1</translation>
    </message>
    <message>
        <source>--retries 需要一个数字</source>
        <translation>--retries needs a number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 以 atx 结尾; 模板文件以 .ATC 文件写出</source>
        <translation>&apos;%1&apos; ends in atx; template files are written as .ATC files</translation>
    </message>
    <message>
        <source>错误的等待 &apos;%1&apos; (--keys 的第 %2 项): wait:MS 要整数毫秒, 例如 wait:700</source>
        <translation>bad wait &apos;%1&apos; (token %2 of --keys): wait:MS takes a whole number of milliseconds, e.g. wait:700</translation>
    </message>
    <message>
        <source>等待 &apos;%1&apos; (--keys 的第 %2 项) 超过一天 (%3 ms)</source>
        <translation>wait &apos;%1&apos; (token %2 of --keys) is longer than one day (%3 ms)</translation>
    </message>
    <message>
        <source>错误的按键 &apos;%1&apos; (--keys 的第 %2 项): 按键是按键代码 1 到 20 (1 到 12 为上方按键区, 13 BS, 14 SP, 15 上, 16 下, 17 Alpha, 18 FN, 19 ESC, 20 电源键) 或 wait:MS</source>
        <translation>bad key &apos;%1&apos; (token %2 of --keys): a key is a key code 1 to 20 (1 to 12 the upper block, 13 BS, 14 SP, 15 up, 16 down, 17 Alpha, 18 FN, 19 ESC, 20 power) or wait:MS</translation>
    </message>
    <message>
        <source>错误的 --time &apos;%1&apos;: 应为 YYYY-MM-DDTHH:MM:SS, 例如 2024-12-09T08:05:00</source>
        <translation>bad --time &apos;%1&apos;: expected YYYY-MM-DDTHH:MM:SS, e.g. 2024-12-09T08:05:00</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>第 %1 行: 一条记录最多 %2 字节, 并且不能含有 CR</source>
        <translation>line %1: a record holds at most %2 bytes and no CR</translation>
    </message>
    <message>
        <source>--mode 只能是 auto、program 或 lookup</source>
        <translation>--mode is auto, program or lookup</translation>
    </message>
    <message>
        <source>--cradle-speed 只能是 %1 之一</source>
        <translation>--cradle-speed must be one of %1</translation>
    </message>
    <message>
        <source>%1 的值 &apos;%2&apos; 不对</source>
        <translation>bad value &apos;%2&apos; for %1</translation>
    </message>
    <message>
        <source>模板: %1</source>
        <translation>Template: %1</translation>
    </message>
    <message>
        <source>启动: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>main menu</translation>
    </message>
    <message>
        <source>窗体 %1</source>
        <translation>form %1</translation>
    </message>
    <message>
        <source>菜单 %1</source>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>? (目标 %1)</source>
        <translation>? (target %1)</translation>
    </message>
    <message>
        <source>? (代码 %1)</source>
        <translation>? (code %1)</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>字段分隔符: %1</source>
        <translation>Field separators: %1</translation>
    </message>
    <message>
        <source>字段分隔符: %1, %2</source>
        <translation>Field separators: %1, %2</translation>
    </message>
    <message>
        <source>端口: %1, 速度 %2 bit/s</source>
        <translation>Port: %1 at %2 bit/s</translation>
    </message>
    <message>
        <source>系统设定: 上传 %1, 下载 %2, 速度 %3, 背光 %4, 删除数据 %5, 数据笔数提示 %6</source>
        <translation>System settings: upload %1, download %2, speed %3, backlight %4, delete data %5, record-count prompt %6</translation>
    </message>
    <message>
        <source>安全密码: %1; 受保护: %2</source>
        <translation>Security password: %1; protected: %2</translation>
    </message>
    <message>
        <source>已设定 (不显示)</source>
        <translation>set (not shown)</translation>
    </message>
    <message>
        <source>没有</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>条码: %1</source>
        <translation>Barcodes: %1</translation>
    </message>
    <message>
        <source>扫描: %1, %2, 超时 %3 秒</source>
        <translation>Scanning: %1, %2, time-out %3 s</translation>
    </message>
    <message>
        <source>扫描: %1, %2, 超时 %3 秒, 也读反色条码</source>
        <translation>Scanning: %1, %2, time-out %3 s, inverted barcodes too</translation>
    </message>
    <message>
        <source>键盘仿真: %1, 字符间隔 %2 ms, 超时 %3 秒, 每笔数据后换行</source>
        <translation>Keyboard wedge: %1, %2 ms between characters, time-out %3 s, line break after each record</translation>
    </message>
    <message>
        <source>键盘仿真: %1, 字符间隔 %2 ms, 超时 %3 秒, 不换行</source>
        <translation>Keyboard wedge: %1, %2 ms between characters, time-out %3 s, no line break</translation>
    </message>
    <message>
        <source>菜单:</source>
        <translation>Menus:</translation>
    </message>
    <message>
        <source>  菜单 %1  标题 %2, Esc -&gt; %3</source>
        <translation>  menu %1  title %2, Esc -&gt; %3</translation>
    </message>
    <message>
        <source>  菜单 %1  标题 %2 (显示), Esc -&gt; %3</source>
        <translation>  menu %1  title %2 (shown), Esc -&gt; %3</translation>
    </message>
    <message>
        <source>  (空菜单: %1)</source>
        <translation>  (empty menus: %1)</translation>
    </message>
    <message>
        <source>窗体:</source>
        <translation>Forms:</translation>
    </message>
    <message>
        <source>  窗体 %1  Esc -&gt; %2, 完成后 -&gt; %3, 数据 %4</source>
        <translation>  form %1  Esc -&gt; %2, completed -&gt; %3, data %4</translation>
    </message>
    <message>
        <source>    日期 %1, 时间 %2, 索引文件 %3</source>
        <translation>    date stamp %1, time stamp %2, lookup file %3</translation>
    </message>
    <message>
        <source>    第 %1 行: %2%3</source>
        <translation>    line %1: %2%3</translation>
    </message>
    <message>
        <source>长度 %1-%2</source>
        <translation>length %1-%2</translation>
    </message>
    <message>
        <source>输入 %1</source>
        <translation>source %1</translation>
    </message>
    <message>
        <source>索引 %1</source>
        <translation>index %1</translation>
    </message>
    <message>
        <source>初始值 %1</source>
        <translation>initial %1</translation>
    </message>
    <message>
        <source>前缀 %1</source>
        <translation>prefix %1</translation>
    </message>
    <message>
        <source>后缀 %1</source>
        <translation>suffix %1</translation>
    </message>
    <message>
        <source>固定长度 %1</source>
        <translation>fixed length %1</translation>
    </message>
    <message>
        <source>截取条码第 %1 位起最多 %2 位</source>
        <translation>part of barcode from %1, at most %2</translation>
    </message>
    <message>
        <source>必须以 %1 开头</source>
        <translation>must start with %1</translation>
    </message>
    <message>
        <source>字段%1</source>
        <translation>field %1</translation>
    </message>
    <message>
        <source>-字段%1</source>
        <translation>-field %1</translation>
    </message>
    <message>
        <source>+字段%1</source>
        <translation>+field %1</translation>
    </message>
    <message>
        <source>  (空窗体: %1)</source>
        <translation>  (empty forms: %1)</translation>
    </message>
    <message>
        <source>索引文件:</source>
        <translation>Lookup files:</translation>
    </message>
    <message>
        <source>  %1: 未定义</source>
        <translation>  %1: not defined</translation>
    </message>
    <message>
        <source>  %1: 记录长度 %2, 字段数 %3, 索引字段 %4, %5, %6, 数据不存在时: %7</source>
        <translation>  %1: record length %2, fields %3, index field %4, %5, %6, if not found: %7</translation>
    </message>
    <message>
        <source>分隔符 %1</source>
        <translation>separator %1</translation>
    </message>
    <message>
        <source>固定位置</source>
        <translation>fixed positions</translation>
    </message>
    <message>
        <source>可上传</source>
        <translation>can be uploaded</translation>
    </message>
    <message>
        <source>不可上传</source>
        <translation>no upload</translation>
    </message>
    <message>
        <source>    字段 %1: 起始 %2, 长度 %3</source>
        <translation>    field %1: start %2, length %3</translation>
    </message>
    <message>
        <source>状态: %1</source>
        <translation>state: %1</translation>
    </message>
    <message>
        <source>光标: 第 %1 行, 第 %2 列</source>
        <translation>cursor: row %1, column %2</translation>
    </message>
    <message>
        <source>字母模式: 开</source>
        <translation>alphabet mode: on</translation>
    </message>
    <message>
        <source>待定字母: %1</source>
        <translation>pending letter: %1</translation>
    </message>
    <message>
        <source>完成的窗体: %1</source>
        <translation>forms completed: %1</translation>
    </message>
    <message>
        <source>信息: %1: %2</source>
        <translation>message: %1: %2</translation>
    </message>
    <message>
        <source>发出的命令: %1</source>
        <translation>posted command: %1</translation>
    </message>
    <message>
        <source>发出的命令: %1 (新建)</source>
        <translation>posted command: %1 (New)</translation>
    </message>
    <message>
        <source>行以 CR LF、LF 或 CR 结尾; UTF-8 和 UTF-16 文本先转换为 GBK (代码页 936)。有字符没有
GBK 形式、有一行太长放不进一个数据包, 或 (给了 --lookup 而没有 --force 时) 有记录不符合
格式时, 什么都不发送。表格数据 (.csv、.xlsx、.ods, 或第一行带引号或是标题行) 从不照原样
发送: 请先用 agk36 lookup-import 把它转换成索引文件。</source>
        <translation>Lines end in CR LF, LF or CR; UTF-8 and UTF-16 text is converted to GBK (code page 936)
first. Nothing is sent when a character has no GBK form, when a line is too long for a
packet, or (with --lookup, unless --force) when records do not fit the layout.
Spreadsheet data (.csv, .xlsx, .ods, or a first line that is quoted or a header row) is
never sent as it stands: make it a lookup file with agk36 lookup-import first.</translation>
    </message>
    <message>
        <source>只有终端机发送完所有记录后, OUTFILE 才被替换 (给了 --append 时: 追加)。失败后 (或收到
SIGINT、SIGTERM 时) OUTFILE 保持原样, 已向终端机确认的记录 (终端机可能已删除它们) 追加到
OUTFILE.partial, 前面有一行以 &apos;# agk36&apos; 开头的说明, 写着日期、时间和保留的条数。接收被中止时
留下的记录, 由下一次接收到 OUTFILE 或 --recover 加入该文件。
同一时间只有一个接收写入 OUTFILE: 另一个接收等待几秒后拒绝, 不向终端机要求任何东西。
只读的 OUTFILE 也在那之前被拒绝。</source>
        <translation>OUTFILE is replaced (with --append: added to) only when the terminal has sent all its
records. After a failure (or SIGINT, SIGTERM) OUTFILE stays as it was, and the records
already acknowledged to the terminal, which may have deleted them, are added to
OUTFILE.partial after a line &apos;# agk36 DATE TIME - N records kept from a failed
receive&apos;. Records that a receive into OUTFILE left when it was killed are added there
by the next receive, or by --recover.
One receive at a time writes OUTFILE: another one waits a few seconds, then refuses
before it asks the terminal for anything. So is a read-only OUTFILE refused.</translation>
    </message>
    <message>
        <source>不接收: 只把被中止的接收留在 OUTFILE 旁 (以及多个端口时它的 OUTFILE-端口 文件旁) 的记录加入 partial 文件, 并显示条数</source>
        <translation>receive nothing: only add the records that killed receives into OUTFILE (and into its OUTFILE-PORT files of several ports) left to the partial files, and print how many</translation>
    </message>
    <message>
        <source>按索引文件的格式, 从表格数据 (CSV、.xlsx 或 .ods) 生成终端机的索引文件</source>
        <translation>make the terminal&apos;s lookup file for a lookup layout from spreadsheet data (CSV, .xlsx or .ods)</translation>
    </message>
    <message>
        <source>IN.csv、IN.xlsx 或 IN.ods: 每行一条记录, 各字段依次排列</source>
        <translation>IN.csv, IN.xlsx or IN.ods: one row per record, the fields in order</translation>
    </message>
    <message>
        <source>每条记录一行, 行号在前, 然后是各字段, 列标题为存入它们的窗体的提示 (默认: 字段与记录相符的
那一个窗体; 否则为 &apos;字段 1&apos;、&apos;字段 2&apos; ...)。XLSX 中整数和实数行是数字, 其他字段都是文本,
所以代码保留开头的零; 表格程序打开 CSV 时会丢掉它们。程序自己的说明行 (&apos;# agk36 ...&apos;)
被跳过。显示写出的记录数, 并在 stderr 上显示有多少字符无法显示。</source>
        <translation>One row per record, its line number first, then the fields under the prompts of the
form that stored them (by default the one form whose fields match the records; else
&apos;field 1&apos;, &apos;field 2&apos; ...). In the XLSX, integer and real lines are numbers and every
other field is text, so codes keep their leading zeros; a spreadsheet that opens the
CSV drops them. The program&apos;s note lines (&apos;# agk36 ...&apos;) are skipped. Prints the
records written, and on stderr how many characters cannot be shown.</translation>
    </message>
    <message>
        <source>用其提示和行类型作为各列的窗体 (1 到 10)</source>
        <translation>the form (1 to 10) whose prompts and line types give the columns</translation>
    </message>
    <message>
        <source>要读取的工作表, 按名称或编号 (默认: 第一个)</source>
        <translation>the workbook&apos;s sheet to read, by name or number (default: the first)</translation>
    </message>
    <message>
        <source>--form 只能是 1 到 10 的数字</source>
        <translation>--form must be a number from 1 to 10</translation>
    </message>
</context>
<context>
    <name>PcKeyboard</name>
    <message>
        <source>0 - 9 和 . (主键盘或数字小键盘)</source>
        <translation>0 - 9 and . (main keys or keypad)</translation>
    </message>
    <message>
        <source>数字键</source>
        <translation>digit keys</translation>
    </message>
    <message>
        <source>A - Z, * + $ / - % :</source>
        <translation>A - Z, * + $ / - % :</translation>
    </message>
    <message>
        <source>在表单中输入该字母 (自动切换 Alpha)</source>
        <translation>that letter in a form (Alpha switched as needed)</translation>
    </message>
    <message>
        <source>确认键</source>
        <translation>Enter key</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>菜单键或 F10</source>
        <translation>Menu key or F10</translation>
    </message>
    <message>
        <source>PWR (命令菜单)</source>
        <translation>PWR (command menu)</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>文件夹不存在:
%1
请选择一个已有的文件夹。</source>
        <translation>The folder does not exist:
%1
Please choose an existing folder.</translation>
    </message>
    <message>
        <source>没有可以打开这个文件的程序。数据文件在：
%1</source>
        <translation>No program can open this file. The data file is at:
%1</translation>
    </message>
</context>
<context>
    <name>SymbologyDialog</name>
    <message>
        <source>长度要求</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>固定长度</source>
        <translation>Fixed length</translation>
    </message>
    <message>
        <source>最大/最小 长度</source>
        <translation>Maximum/minimum length</translation>
    </message>
    <message>
        <source>固定长度：</source>
        <translation>Fixed length:</translation>
    </message>
    <message>
        <source>最大长度：</source>
        <translation>Maximum length:</translation>
    </message>
    <message>
        <source>最小长度：</source>
        <translation>Minimum length:</translation>
    </message>
    <message>
        <source>起始/终止符 选项</source>
        <translation>Start/stop character options</translation>
    </message>
    <message>
        <source>检验校验字符</source>
        <translation>Verify the check character</translation>
    </message>
    <message>
        <source>传送校验字符</source>
        <translation>Send the check character</translation>
    </message>
    <message>
        <source>Code 39 码参数</source>
        <translation>Code 39 parameters</translation>
    </message>
    <message>
        <source>传送 起始符/终止符</source>
        <translation>Send the start/stop characters</translation>
    </message>
    <message>
        <source>Italy Pharmacode 码参数</source>
        <translation>Italy Pharmacode parameters</translation>
    </message>
    <message>
        <source>French Pharmacode 码参数</source>
        <translation>French Pharmacode parameters</translation>
    </message>
    <message>
        <source>Industrial 25 码参数</source>
        <translation>Industrial 25 parameters</translation>
    </message>
    <message>
        <source>Interleave 25 码参数</source>
        <translation>Interleave 25 parameters</translation>
    </message>
    <message>
        <source>Matrix 25 码参数</source>
        <translation>Matrix 25 parameters</translation>
    </message>
    <message>
        <source>Codabar 码参数</source>
        <translation>Codabar parameters</translation>
    </message>
    <message>
        <source>起始符/终止符选项</source>
        <translation>Start/stop character options</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>MSI 码参数</source>
        <translation>MSI parameters</translation>
    </message>
    <message>
        <source>校验字符验证方式</source>
        <translation>Check character verification</translation>
    </message>
    <message>
        <source>校验字符传送选项</source>
        <translation>Check character sending</translation>
    </message>
    <message>
        <source>Plessey 码参数</source>
        <translation>Plessey parameters</translation>
    </message>
    <message>
        <source>转换为 UK Plessey</source>
        <translation>Convert to UK Plessey</translation>
    </message>
    <message>
        <source>UPCE 码参数</source>
        <translation>UPCE parameters</translation>
    </message>
    <message>
        <source>转换为 UPCA</source>
        <translation>Convert to UPCA</translation>
    </message>
    <message>
        <source>传送系统代码</source>
        <translation>Send the system code</translation>
    </message>
    <message>
        <source>EAN 8 码参数</source>
        <translation>EAN 8 parameters</translation>
    </message>
    <message>
        <source>转换为 EAN13</source>
        <translation>Convert to EAN13</translation>
    </message>
    <message>
        <source>EAN 13 和 UPCA 码参数</source>
        <translation>EAN 13 and UPCA parameters</translation>
    </message>
    <message>
        <source>转换为 ISBN</source>
        <translation>Convert to ISBN</translation>
    </message>
    <message>
        <source>转换为 ISSN</source>
        <translation>Convert to ISSN</translation>
    </message>
    <message>
        <source>传送 UPCA 系统代码</source>
        <translation>Send the UPCA system code</translation>
    </message>
    <message>
        <source>传送 UPCA 校验字符</source>
        <translation>Send the UPCA check character</translation>
    </message>
    <message>
        <source>转换 UPCA 为 EAN 13</source>
        <translation>Convert UPCA to EAN 13</translation>
    </message>
    <message>
        <source>原始Telepen</source>
        <translation>Original Telepen</translation>
    </message>
    <message>
        <source>1 到 127</source>
        <translation>1 to 127</translation>
    </message>
    <message>
        <source>1 到第一个长度</source>
        <translation>1 to the first length</translation>
    </message>
    <message>
        <source>第一个固定长度</source>
        <translation>First fixed length</translation>
    </message>
    <message>
        <source>第二个固定长度</source>
        <translation>Second fixed length</translation>
    </message>
</context>
<context>
    <name>TemplateFileWatch</name>
    <message>
        <source>%1
文件已被其他程序修改。要重新打开它吗?</source>
        <translation>%1
The file was changed by another program. Open it again?</translation>
    </message>
</context>
<context>
    <name>agk36::editor::AdvanceDialog</name>
    <message>
        <source>资料属性</source>
        <translation>Data attributes</translation>
    </message>
    <message>
        <source>窗体 #</source>
        <translation>Form #</translation>
    </message>
    <message>
        <source>行 #</source>
        <translation>Line #</translation>
    </message>
    <message>
        <source>数据字段属性</source>
        <translation>Data field attributes</translation>
    </message>
    <message>
        <source>固定长度</source>
        <translation>Fixed length</translation>
    </message>
    <message>
        <source>左对齐 (补空格)</source>
        <translation>Left aligned (pad with spaces)</translation>
    </message>
    <message>
        <source>右对齐 (补空格)</source>
        <translation>Right aligned (pad with spaces)</translation>
    </message>
    <message>
        <source>左对齐 (补 0)</source>
        <translation>Left aligned (pad with 0)</translation>
    </message>
    <message>
        <source>右对齐 (补 0)</source>
        <translation>Right aligned (pad with 0)</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>设定初始值</source>
        <translation>Set an initial value</translation>
    </message>
    <message>
        <source>加入前缀码</source>
        <translation>Add prefix codes</translation>
    </message>
    <message>
        <source>加入后缀码</source>
        <translation>Add suffix codes</translation>
    </message>
    <message>
        <source>条码阅读设定</source>
        <translation>Barcode reading</translation>
    </message>
    <message>
        <source>截取部分条码</source>
        <translation>Take part of the barcode</translation>
    </message>
    <message>
        <source>起始位置：</source>
        <translation>Start position:</translation>
    </message>
    <message>
        <source>最大长度：</source>
        <translation>Maximum length:</translation>
    </message>
    <message>
        <source>检验前缀码</source>
        <translation>Check the prefix</translation>
    </message>
    <message>
        <source>不自动换行 </source>
        <translation>No automatic line break </translation>
    </message>
    <message>
        <source>扫描 &amp; 换行</source>
        <translation>Scan &amp; line break</translation>
    </message>
    <message>
        <source>换行 &amp; 扫描</source>
        <translation>Line break &amp; scan</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Automatic line break</translation>
    </message>
    <message>
        <source>0 到 255</source>
        <translation>0 to 255</translation>
    </message>
    <message>
        <source>1 到 255</source>
        <translation>1 to 255</translation>
    </message>
    <message>
        <source>1 到 50</source>
        <translation>1 to 50</translation>
    </message>
</context>
<context>
    <name>agk36::editor::BarcodeSettingsPage</name>
    <message>
        <source>条码设定</source>
        <translation>Barcode settings</translation>
    </message>
    <message>
        <source>扫描模式：</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>重复读取次数：</source>
        <translation>Repeated reads:</translation>
    </message>
    <message>
        <source>不重复</source>
        <translation type="vanished">None</translation>
    </message>
    <message>
        <source>重复一次</source>
        <translation type="vanished">Once</translation>
    </message>
    <message>
        <source>重复二次</source>
        <translation type="vanished">Twice</translation>
    </message>
    <message>
        <source>重复三次</source>
        <translation type="vanished">Three times</translation>
    </message>
    <message>
        <source>扫描时限：</source>
        <translation>Scan time-out:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>设定参数  ...</source>
        <translation>Parameters ...</translation>
    </message>
    <message>
        <source>%1 设定参数</source>
        <translation>%1 parameters</translation>
    </message>
    <message>
        <source>0 到 255</source>
        <translation>0 to 255</translation>
    </message>
</context>
<context>
    <name>agk36::editor::ComSettingDialog</name>
    <message>
        <source>传输端口设定</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>传输端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>传输速率：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>本机设备：</source>
        <translation>Device on this computer:</translation>
    </message>
    <message>
        <source>由环境变量 AGK36_COM%1 指定</source>
        <translation>Set by the environment variable AGK36_COM%1</translation>
    </message>
    <message>
        <source>%1 (默认)</source>
        <translation>%1 (default)</translation>
    </message>
</context>
<context>
    <name>agk36::editor::Controls</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>agk36::editor::EditorSheet</name>
    <message>
        <source>应用程序模板</source>
        <translation>Application template</translation>
    </message>
    <message>
        <source>窗体</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>索引文件</source>
        <translation>Lookup files</translation>
    </message>
    <message>
        <source>条码设定</source>
        <translation>Barcode settings</translation>
    </message>
    <message>
        <source>启动及其他</source>
        <translation>Start-up and other</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销上一个修改 (Ctrl+Z)</source>
        <translation>Undo the last change (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做撤销的修改 (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Redo the change undone (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <source>放弃所做的修改吗?</source>
        <translation type="vanished">Discard the changes?</translation>
    </message>
    <message>
        <source>放弃各页所做的修改吗? 在对话框中已确定的设定会保留。</source>
        <translation>Discard the changes made on the pages? Settings confirmed in the small dialogs are kept.</translation>
    </message>
</context>
<context>
    <name>agk36::editor::FormsPage</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation type="vanished">String</translation>
    </message>
    <message>
        <source>整数</source>
        <translation type="vanished">Integer</translation>
    </message>
    <message>
        <source>实数</source>
        <translation type="vanished">Real number</translation>
    </message>
    <message>
        <source>英文字母</source>
        <translation type="vanished">Letters</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation type="vanished">Fixed data</translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="vanished">Prompt</translation>
    </message>
    <message>
        <source>参考索引文件</source>
        <translation type="vanished">Lookup reference</translation>
    </message>
    <message>
        <source>延续上一行</source>
        <translation type="vanished">Continues the line above</translation>
    </message>
    <message>
        <source>布尔值</source>
        <translation type="vanished">Boolean</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation type="vanished">Counter</translation>
    </message>
    <message>
        <source>字段 </source>
        <translation>Field </translation>
    </message>
    <message>
        <source>-字段 </source>
        <translation>-Field </translation>
    </message>
    <message>
        <source>+字段 </source>
        <translation>+Field </translation>
    </message>
    <message>
        <source>窗体  </source>
        <translation>Form  </translation>
    </message>
    <message>
        <source>第一索引文件</source>
        <translation type="vanished">First lookup file</translation>
    </message>
    <message>
        <source>第二索引文件</source>
        <translation type="vanished">Second lookup file</translation>
    </message>
    <message>
        <source>第三索引文件</source>
        <translation type="vanished">Third lookup file</translation>
    </message>
    <message>
        <source>存入数据文件</source>
        <translation type="vanished">Store in the data file</translation>
    </message>
    <message>
        <source>更新索引文件</source>
        <translation type="vanished">Update the lookup file</translation>
    </message>
    <message>
        <source>存入并更新</source>
        <translation type="vanished">Store and update</translation>
    </message>
    <message>
        <source>往下传递</source>
        <translation type="vanished">Pass on</translation>
    </message>
    <message>
        <source>输出纪录</source>
        <translation type="vanished">Output record</translation>
    </message>
    <message>
        <source>输出屏幕</source>
        <translation type="vanished">Output screen</translation>
    </message>
    <message>
        <source>按 Esc 返回：</source>
        <translation>Esc returns to:</translation>
    </message>
    <message>
        <source>下 一 项：</source>
        <translation>Next:</translation>
    </message>
    <message>
        <source>日期戳记：</source>
        <translation>Date stamp:</translation>
    </message>
    <message>
        <source>时间戳记：</source>
        <translation>Time stamp:</translation>
    </message>
    <message>
        <source>索引文件：</source>
        <translation>Lookup file:</translation>
    </message>
    <message>
        <source>数    据：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>窗体代号：</source>
        <translation>Form number:</translation>
    </message>
    <message>
        <source>行  </source>
        <translation>Line  </translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>提  示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>输入来源</source>
        <translation>Input from</translation>
    </message>
    <message>
        <source>最小长度</source>
        <translation>Minimum length</translation>
    </message>
    <message>
        <source>最大长度</source>
        <translation>Maximum length</translation>
    </message>
    <message>
        <source>索  引</source>
        <translation>Lookup</translation>
    </message>
    <message>
        <source>数据属性</source>
        <translation>Data attributes</translation>
    </message>
    <message>
        <source>扫描器</source>
        <translation type="vanished">Scanner</translation>
    </message>
    <message>
        <source>键  盘</source>
        <translation type="vanished">Keyboard</translation>
    </message>
    <message>
        <source>都可以</source>
        <translation type="vanished">Either</translation>
    </message>
    <message>
        <source>高级...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>0 到 50</source>
        <translation>0 to 50</translation>
    </message>
</context>
<context>
    <name>agk36::editor::KeyboardWedgeDialog</name>
    <message>
        <source>键盘接口设定</source>
        <translation>Keyboard wedge settings</translation>
    </message>
    <message>
        <source>键盘/终端 类型</source>
        <translation>Keyboard/terminal type</translation>
    </message>
    <message>
        <source>字符传输间隔</source>
        <translation>Character delay</translation>
    </message>
    <message>
        <source>(0 ~ 255 ms)</source>
        <translation>(0 ~ 255 ms)</translation>
    </message>
    <message>
        <source>传输超时时间</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>(0 ~ 255 sec)</source>
        <translation>(0 ~ 255 sec)</translation>
    </message>
    <message>
        <source>纪录尾部添加换行符</source>
        <translation>Line break after each record</translation>
    </message>
    <message>
        <source>Caps Lock状态</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>固定大写</source>
        <translation>Always capitals</translation>
    </message>
    <message>
        <source>默认设定</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>0 到 255</source>
        <translation>0 to 255</translation>
    </message>
</context>
<context>
    <name>agk36::editor::LookupPage</name>
    <message>
        <source>第一索引文件</source>
        <translation>First lookup file</translation>
    </message>
    <message>
        <source>第二索引文件</source>
        <translation>Second lookup file</translation>
    </message>
    <message>
        <source>第三索引文件</source>
        <translation>Third lookup file</translation>
    </message>
    <message>
        <source>文件名：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>每笔数据长度：</source>
        <translation>Record length:</translation>
    </message>
    <message>
        <source>字段数目：</source>
        <translation>Number of fields:</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>起始位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>索引字段</source>
        <translation>Key field</translation>
    </message>
    <message>
        <source>长  度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>0 到 250；用分隔符时整笔数据不超过 250</source>
        <translation>0 to 250; with separators the whole record at most 250</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>0 到 250</source>
        <translation>0 to 250</translation>
    </message>
    <message>
        <source>字段属性</source>
        <translation>Field attributes</translation>
    </message>
    <message>
        <source>固定长度</source>
        <translation>Fixed length</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>分隔符 (ASCII)</source>
        <translation>Separator (ASCII)</translation>
    </message>
    <message>
        <source>索引文件能上传</source>
        <translation>Lookup file can be uploaded</translation>
    </message>
    <message>
        <source>继续</source>
        <translation type="vanished">Continue</translation>
    </message>
    <message>
        <source>显示警告信息</source>
        <translation type="vanished">Show a warning</translation>
    </message>
    <message>
        <source>插入到索引文件</source>
        <translation type="vanished">Insert into the lookup file</translation>
    </message>
    <message>
        <source>显示警告信息并插入</source>
        <translation type="vanished">Show a warning and insert</translation>
    </message>
    <message>
        <source>数据不存在怎么办？</source>
        <translation>When the data is not found:</translation>
    </message>
    <message>
        <source>0 到 255</source>
        <translation>0 to 255</translation>
    </message>
    <message>
        <source>最大长度</source>
        <translation>Maximum length</translation>
    </message>
    <message>
        <source>   长度</source>
        <translation>   Length</translation>
    </message>
</context>
<context>
    <name>agk36::editor::MenusPage</name>
    <message>
        <source>菜单  </source>
        <translation>Menu  </translation>
    </message>
    <message>
        <source>菜单代号：</source>
        <translation>Menu number:</translation>
    </message>
    <message>
        <source>按 Esc 返回：</source>
        <translation>Esc returns to:</translation>
    </message>
    <message>
        <source>显示菜单名称：</source>
        <translation>Show the menu title:</translation>
    </message>
    <message>
        <source>显示菜单名称</source>
        <translation>Show the menu title</translation>
    </message>
    <message>
        <source>菜单名称</source>
        <translation>Menu title</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>保存菜单名称</source>
        <translation>Store the menu title</translation>
    </message>
    <message>
        <source>保存选择项目</source>
        <translation>Store the chosen option</translation>
    </message>
    <message>
        <source>往下传递</source>
        <translation>Pass on</translation>
    </message>
    <message>
        <source>选项编号</source>
        <translation>Option number</translation>
    </message>
    <message>
        <source>选项名称</source>
        <translation>Option name</translation>
    </message>
    <message>
        <source>下一项：</source>
        <translation>Next:</translation>
    </message>
    <message>
        <source>选项目标</source>
        <translation>option target</translation>
    </message>
</context>
<context>
    <name>agk36::editor::RuleEdit</name>
    <message>
        <source>将保存 %1</source>
        <translation>%1 will be stored</translation>
    </message>
    <message>
        <source>没有采用，保存的仍是 %1</source>
        <translation>not taken; %1 stays stored</translation>
    </message>
    <message>
        <source>没有采用</source>
        <translation>not taken</translation>
    </message>
    <message>
        <source>超出范围：%1</source>
        <translation>Out of range: %1</translation>
    </message>
    <message>
        <source>超出范围 (只能是 %1)：%2</source>
        <translation>Out of range (only %1): %2</translation>
    </message>
    <message>
        <source>这段文字含有无法显示的字节；不修改就按原样保存</source>
        <translation>This text holds bytes that cannot be shown; unless you edit it, it is saved exactly as it is</translation>
    </message>
    <message>
        <source>%1/%2 字节</source>
        <translation>%1/%2 bytes</translation>
    </message>
</context>
<context>
    <name>agk36::editor::StartupPage</name>
    <message>
        <source>启动及其他</source>
        <translation>Start-up and other</translation>
    </message>
    <message>
        <source>程序起始位置：</source>
        <translation>Program starts at:</translation>
    </message>
    <message>
        <source>窗体 1</source>
        <translation>Form 1</translation>
    </message>
    <message>
        <source>菜单 1</source>
        <translation>Menu 1</translation>
    </message>
    <message>
        <source>键盘接口设定</source>
        <translation>Keyboard wedge settings</translation>
    </message>
    <message>
        <source>数据字段分隔符号：</source>
        <translation>Field separator:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>数值：</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>符号：</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>分隔符号只能是单字节字符</source>
        <translation>The separator must be a single-byte character</translation>
    </message>
    <message>
        <source>检查安全密码 (10 位数以内)：</source>
        <translation>Security password (up to 10 characters):</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>检查安全密码的项目</source>
        <translation>Protected by the password</translation>
    </message>
    <message>
        <source>系统设定</source>
        <translation type="vanished">System settings</translation>
    </message>
    <message>
        <source>编辑数据</source>
        <translation type="vanished">Edit data</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation type="vanished">Delete data</translation>
    </message>
    <message>
        <source>设定日期时间</source>
        <translation type="vanished">Set date and time</translation>
    </message>
    <message>
        <source>下载系统程序</source>
        <translation type="vanished">Download system program</translation>
    </message>
    <message>
        <source>下载索引文件</source>
        <translation type="vanished">Download lookup file</translation>
    </message>
    <message>
        <source>检查安全密码项目和系统设定初始值</source>
        <translation>Password protection and initial system settings</translation>
    </message>
    <message>
        <source>设定上传端口</source>
        <translation type="vanished">Upload port</translation>
    </message>
    <message>
        <source>设定下载端口</source>
        <translation type="vanished">Download port</translation>
    </message>
    <message>
        <source>设定传输速度</source>
        <translation type="vanished">Transfer speed</translation>
    </message>
    <message>
        <source>设定屏幕背光</source>
        <translation type="vanished">Backlight</translation>
    </message>
    <message>
        <source>设定删除数据</source>
        <translation type="vanished">Delete data after upload</translation>
    </message>
    <message>
        <source>数据笔数提示</source>
        <translation type="vanished">Record count prompt</translation>
    </message>
    <message>
        <source>红外线传输座</source>
        <translation type="vanished">Infrared cradle</translation>
    </message>
    <message>
        <source>标准 IrDA</source>
        <translation type="vanished">Standard IrDA</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="vanished">Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="vanished">On</translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="vanished">Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="vanished">Automatic</translation>
    </message>
    <message>
        <source>是</source>
        <translation type="vanished">Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation type="vanished">No</translation>
    </message>
    <message>
        <source>数值 %1</source>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>符号 %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>%1 初始值</source>
        <translation>%1 initial value</translation>
    </message>
    <message>
        <source>0 到 255</source>
        <translation>0 to 255</translation>
    </message>
    <message>
        <source>没有采用，保存的仍是 %1</source>
        <translation>not taken; %1 stays stored</translation>
    </message>
</context>
<context>
    <name>agk36::editor::Targets</name>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>窗体  </source>
        <translation>Form  </translation>
    </message>
    <message>
        <source>菜单  </source>
        <translation>Menu  </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 (空)</source>
        <translation>%1 (empty)</translation>
    </message>
</context>
<context>
    <name>agk36::shell::AboutBox</name>
    <message>
        <source>键盘 (终端机获得焦点时)</source>
        <translation>Keyboard (while the terminal has the focus)</translation>
    </message>
    <message>
        <source>关于 Application Generator</source>
        <translation>About Application Generator</translation>
    </message>
    <message>
        <source>K36 手持终端应用程序生成器</source>
        <translation>Application generator for the K36 hand-held terminal</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>agk36::shell::DesktopProgram</name>
    <message>
        <source>在终端上按鼠标右键或按 F10，打开命令菜单：新建、打开、编辑、传输等所有命令都在那里。F1 打开帮助。</source>
        <translation>Right-click the terminal or press F10 to open the command menu: New, Open, Edit, the transfers and every other command are there. F1 opens the help.</translation>
    </message>
</context>
<context>
    <name>agk36::shell::DesktopTransfers</name>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>下载程序</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>正在与终端机传输数据。
停止传输并退出程序吗?</source>
        <translation>A transfer with the terminal is running.
Stop the transfer and quit?</translation>
    </message>
</context>
<context>
    <name>agk36::shell::HelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>回到帮助的目录</source>
        <translation>Back to the help&apos;s contents</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>回到上一页 (Alt+Left)</source>
        <translation>Back to the page before (Alt+Left)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭帮助 (Esc)</source>
        <translation>Close the help (Esc)</translation>
    </message>
    <message>
        <source>zh</source>
        <comment>the folder of the help pages in this language</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>agk36::shell::ImportWindow</name>
    <message>
        <source>第一索引文件</source>
        <translation>First lookup file</translation>
    </message>
    <message>
        <source>第二索引文件</source>
        <translation>Second lookup file</translation>
    </message>
    <message>
        <source>第三索引文件</source>
        <translation>Third lookup file</translation>
    </message>
    <message>
        <source>表格数据 (*.csv *.txt)</source>
        <translation type="vanished">Spreadsheet data (*.csv *.txt)</translation>
    </message>
    <message>
        <source>下载索引文件</source>
        <translation>Download lookup file</translation>
    </message>
    <message>
        <source>这些数据是哪个索引文件的? 下载前按它的格式检查每一笔数据。</source>
        <translation>Which lookup file is this data for? Each record is checked against its layout before the download.</translation>
    </message>
    <message>
        <source>导入索引数据</source>
        <translation>Import lookup data</translation>
    </message>
    <message>
        <source>索引文件：</source>
        <translation>Lookup file:</translation>
    </message>
    <message>
        <source>数据文件：</source>
        <translation>Data file:</translation>
    </message>
    <message>
        <source>选择文件...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>分隔符号：</source>
        <translation>Delimiter:</translation>
    </message>
    <message>
        <source>编码：</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>第一行是标题</source>
        <translation>The first row is a header</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>下载到终端机</source>
        <translation>Download to the terminal</translation>
    </message>
    <message>
        <source>通过 RS-232 或 IrDA...</source>
        <translation>Via RS-232 or IrDA...</translation>
    </message>
    <message>
        <source>通过红外线传输座...</source>
        <translation>Via the infrared cradle...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>逗号 (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>分号 (;)</source>
        <translation>Semicolon (;)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>模板中没有定义索引文件。请先在编辑中设定索引文件的字段。</source>
        <translation>The template defines no lookup file. Set up the lookup file&apos;s fields in the editor first.</translation>
    </message>
    <message>
        <source>%1 个问题 (已标出): 请在表格程序中修改后再导入。</source>
        <translation>%1 problems (marked): correct them in the spreadsheet program, then import again.</translation>
    </message>
    <message>
        <source>已保存 %1 笔数据到 %2</source>
        <translation>%1 records saved to %2</translation>
    </message>
    <message>
        <source>%1 笔数据, 没有问题。</source>
        <translation>%1 records, no problems.</translation>
    </message>
    <message>
        <source>数据文件</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>表格数据 (*.csv *.xlsx *.ods *.txt)</source>
        <translation>Spreadsheet data (*.csv *.xlsx *.ods *.txt)</translation>
    </message>
    <message>
        <source>导入索引数据...</source>
        <translation type="vanished">Import lookup data...</translation>
    </message>
    <message>
        <source>工作表：</source>
        <translation>Sheet:</translation>
    </message>
</context>
<context>
    <name>agk36::shell::ProgressWindow</name>
    <message>
        <source>下载程序</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>下载中</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在取消...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
</context>
<context>
    <name>agk36::shell::ReceiveStatusBox</name>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>agk36::shell::RecordsWindow</name>
    <message>
        <source>已接收的数据</source>
        <translation>Received records</translation>
    </message>
    <message>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>导出 XLSX...</source>
        <translation>Export XLSX...</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>Open with the default program</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1
%2 笔数据, 字段分隔符号：%3</source>
        <translation>%1
%2 records, field separator: %3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>CSV 表格 (UTF-8) (*.csv)</source>
        <translation type="vanished">CSV spreadsheet (UTF-8) (*.csv)</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件夹。数据文件在：
%1</source>
        <translation>Cannot open the folder. The data file is at:
%1</translation>
    </message>
    <message>
        <source>没有可以打开这个文件的程序。数据文件在：
%1
表格中就是它的全部数据。</source>
        <translation>No program can open this file. The data file is at:
%1
The table shows all of its data.</translation>
    </message>
    <message>
        <source>数据表格</source>
        <translation>Records table</translation>
    </message>
    <message>
        <source>表头取自窗体(&amp;F)：</source>
        <translation>Headers from &amp;form:</translation>
    </message>
    <message>
        <source>自动 (字段相符的窗体)</source>
        <translation>Automatic (the form whose fields match)</translation>
    </message>
    <message>
        <source>窗体 %1</source>
        <translation>Form %1</translation>
    </message>
    <message>
        <source>CSV 表格 (UTF-8, 表格程序打开时会去掉代码的前导零; XLSX 会保留) (*.csv)</source>
        <translation>CSV (UTF-8; spreadsheets drop the leading zeros of codes when they open it, XLSX keeps them) (*.csv)</translation>
    </message>
</context>
<context>
    <name>agk36::shell::SeveralTerminalsWindow</name>
    <message>
        <source>多台终端机</source>
        <translation>Several terminals</translation>
    </message>
    <message>
        <source>传输(&amp;T):</source>
        <translation>&amp;Transfer:</translation>
    </message>
    <message>
        <source>下载程序</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>下载索引文件</source>
        <translation>Download lookup file</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>传输</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>接收到的数据(&amp;F):</source>
        <translation>Received data &amp;file:</translation>
    </message>
    <message>
        <source>索引文件(&amp;F):</source>
        <translation>Lookup &amp;file:</translation>
    </message>
    <message>
        <source>接收到的数据</source>
        <translation>Received data</translation>
    </message>
    <message>
        <source>索引文件</source>
        <translation>Lookup files</translation>
    </message>
    <message>
        <source>每台终端机一个文件: 名称-COM1.TXT ...</source>
        <translation>One file per terminal: NAME-COM1.TXT ...</translation>
    </message>
    <message>
        <source>浏览(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>传输速度: %1 bit/s</source>
        <translation>Speed: %1 bit/s</translation>
    </message>
    <message>
        <source>全部端口</source>
        <translation>All ports</translation>
    </message>
    <message>
        <source>选择全部端口</source>
        <translation>Choose all ports</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>没有找到串行端口。请在&quot;传输端口设定&quot;中为 COM1 到 COM6 指定设备, 或接上 USB 转串口线。</source>
        <translation>No serial port was found. Assign devices to COM1 to COM6 in &quot;Port settings&quot;, or plug in a USB serial adapter.</translation>
    </message>
    <message>
        <source>RS-232 或 IrDA</source>
        <translation>RS-232 or IrDA</translation>
    </message>
    <message>
        <source>红外线传输座</source>
        <translation>Infrared cradle</translation>
    </message>
    <message>
        <source>%1 连接方式</source>
        <translation>%1 connection</translation>
    </message>
    <message>
        <source>%1 进度</source>
        <translation>%1 progress</translation>
    </message>
    <message>
        <source>%1 结果</source>
        <translation>%1 result</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>%1 重试</source>
        <translation>%1 retry</translation>
    </message>
    <message>
        <source>开始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>全部取消(&amp;A)</source>
        <translation>Cancel &amp;all</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Cancel all</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>另一个传输正在进行, 请等它结束。</source>
        <translation>Another transfer is running; wait until it ends.</translation>
    </message>
    <message>
        <source>请先选择接收数据的文件。</source>
        <translation>Choose the file for the received data first.</translation>
    </message>
    <message>
        <source>请先选择索引文件。</source>
        <translation>Choose the lookup file first.</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>正在传输: %1 台终端机</source>
        <translation>Transferring: %1 terminals</translation>
    </message>
    <message>
        <source>结束: %1 台成功, %2 台失败</source>
        <translation>Finished: %1 succeeded, %2 failed</translation>
    </message>
    <message>
        <source>还有终端机在传输。
停止所有传输并关闭窗口吗?</source>
        <translation>Terminals are still transferring.
Stop every transfer and close the window?</translation>
    </message>
</context>
</TS>
